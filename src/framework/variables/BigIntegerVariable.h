#pragma once
// A persistent integer of any size, stored as its decimal digits; shown as the score text (grouped, with a suffix from ten digits).

#include "framework/extensions/BigIntegerExtensions.h"
#include "framework/variables/CustomSerializer_BigInteger.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

namespace framework {

class BigIntegerVariable : public ReactiveVariable_CustomSerialized<BigInteger, CustomSerializer_BigInteger> {
    using Base = ReactiveVariable_CustomSerialized<BigInteger, CustomSerializer_BigInteger>;
    VIALMIX_TYPE(BigIntegerVariable, Base)
public:
    BigIntegerVariable() = default;

    std::string DisplayValue() const override { return BigIntegerExtensions::FormatValueForScoreDisplay(Value()); }
};

}  // namespace framework
