/*
 * Registers the feed and cache record variable types, whose methods are in the header.
 */
#include "services/crosspromo/CrossPromoVariables.h"

namespace services {

VIALMIX_REGISTER_TYPE(CrossPromoFeedVariable);
VIALMIX_REGISTER_TYPE(CrossPromoCacheDataVariable);
VIALMIX_REGISTER_TYPE(CrossPromoFeedVariable_Configurable);

}  // namespace services
