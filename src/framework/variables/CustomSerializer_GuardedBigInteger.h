#pragma once
#include "framework/variables/CustomSerializer_BigInteger.h"
#include "framework/variables/CustomSerializer.h"

namespace framework {

// The guarded big integer's form: exactly the plain big integer's.
class CustomSerializer_GuardedBigInteger : public CustomSerializer_BigInteger {
};

}  // namespace framework
