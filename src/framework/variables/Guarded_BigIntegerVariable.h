#pragma once
// A persistent integer of any size in its guarded form (stored exactly as a plain big integer); shown as the score text.

#include "framework/extensions/BigIntegerExtensions.h"
#include "framework/variables/CustomSerializer_GuardedBigInteger.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

namespace framework {

class Guarded_BigIntegerVariable : public ReactiveVariable_CustomSerialized<BigInteger, CustomSerializer_GuardedBigInteger> {
    using Base = ReactiveVariable_CustomSerialized<BigInteger, CustomSerializer_GuardedBigInteger>;
    VIALMIX_TYPE(Guarded_BigIntegerVariable, Base)
public:
    Guarded_BigIntegerVariable() = default;

    std::string DisplayValue() const override { return BigIntegerExtensions::FormatValueForScoreDisplay(Value()); }
};

}  // namespace framework
