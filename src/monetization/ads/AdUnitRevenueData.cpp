/*
 * Registers the component type, which adds no behaviour of its own.
 */
#include "monetization/ads/AdUnitRevenueData.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AdUnitRevenueData);

}  // namespace monetization
