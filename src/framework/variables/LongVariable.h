#pragma once
// A persistent 64-bit integer, stored as decimal text: the same text an
// IntVariable stores for values that fit 32 bits, so a key can move from one
// to the other and read unchanged.

#include "framework/variables/CustomSerializer_Long.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

namespace framework {

class LongVariable : public ReactiveVariable_CustomSerialized<long long, CustomSerializer_Long> {
    using Base = ReactiveVariable_CustomSerialized<long long, CustomSerializer_Long>;
    VIALMIX_TYPE(LongVariable, Base)
public:
    LongVariable() = default;
};

}  // namespace framework
