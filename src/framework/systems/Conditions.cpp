// Registers the condition kinds so data can name them.
#include "framework/systems/Conditions.h"

#include "framework/storage/Condition_IsFirstGame.h"
#include "framework/systems/Condition_False.h"
#include "framework/systems/Condition_GreaterThan.h"
#include "framework/systems/Condition_NoAds.h"

namespace framework {

VIALMIX_REGISTER_TYPE(Condition_False);
VIALMIX_REGISTER_TYPE(Condition_GreaterThan);
VIALMIX_REGISTER_TYPE(Condition_NoAds);
VIALMIX_REGISTER_TYPE(Condition_IsFirstGame);

}  // namespace framework
