#pragma once
// An unsaved array of 64-bit integers.

#include "framework/variables/ReactiveVariable.h"

namespace framework {

class LongArrayVariable : public ReactiveVariable<std::vector<long long>> {
    using Base = ReactiveVariable<std::vector<long long>>;
    VIALMIX_TYPE(LongArrayVariable, Base)
public:
    LongArrayVariable() = default;
};

}  // namespace framework
