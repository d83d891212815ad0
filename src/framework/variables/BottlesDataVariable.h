#pragma once
// The bottle-skin table; null, or without rows, before anything was stored.

#include "framework/variables/BottlesData.h"
#include "framework/variables/RecordVariable.h"

namespace framework {

class BottlesDataVariable : public RecordVariable<BottlesData> {
    using Base = RecordVariable<BottlesData>;
    VIALMIX_TYPE(BottlesDataVariable, Base)
public:
    BottlesDataVariable() = default;
};

}  // namespace framework
