/*
 * Registers the promise type; its behaviour comes from the GenericPromise base.
 */
#include "economy/rewards/FloatingBubbleRewardPromise.h"

namespace economy {

VIALMIX_REGISTER_TYPE(FloatingBubbleRewardPromise);

}  // namespace economy
