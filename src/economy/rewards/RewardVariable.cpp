/*
 * Registers the four reward variable types; their behaviour comes from their template bases.
 */
#include "economy/rewards/RewardVariable.h"

namespace economy {

VIALMIX_REGISTER_TYPE(RewardVariable);
VIALMIX_REGISTER_TYPE(MultipleRewardsVariable);
VIALMIX_REGISTER_TYPE(RewardVariable_Configurable);
VIALMIX_REGISTER_TYPE(MultipleRewardsVariable_Configurable);

}  // namespace economy
