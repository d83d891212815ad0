/*
 * Registers the type by name; no behaviour is added here.
 */
#include "monetization/ads/NimbusAds.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(NimbusAds);

}  // namespace monetization
