#pragma once
#include "framework/variables/CustomSerializer_Int.h"
#include "framework/variables/CustomSerializer.h"

namespace framework {

// The guarded integer's form: exactly the plain integer's.
class CustomSerializer_GuardedInt : public CustomSerializer_Int {
};

}  // namespace framework
