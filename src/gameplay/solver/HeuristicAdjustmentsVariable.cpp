/*
 * Registers the stored weight-set variable through the type registration macro.
 */
#include "gameplay/solver/HeuristicAdjustmentsVariable.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(HeuristicAdjustmentsVariable);

}  // namespace gameplay
