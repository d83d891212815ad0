/*
 * Holds the type registration of LongVariable, whose class body is header-only.
 */
#include "framework/variables/LongVariable.h"

namespace framework {

VIALMIX_REGISTER_TYPE(LongVariable);

}  // namespace framework
