/*
 * Registers the toggler's type; its behaviour lives inline in the header.
 */
#include "framework/runtime/ObjectToggler.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ObjectToggler);

}  // namespace framework
