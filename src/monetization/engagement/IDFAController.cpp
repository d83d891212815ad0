/*
 * Registers the prompt's asset type, whose one method is empty.
 */
#include "monetization/engagement/IDFAController.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(IDFAController);

}  // namespace monetization
