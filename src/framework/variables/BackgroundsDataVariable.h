#pragma once
// The background table; null, or without rows, before anything was stored.

#include "framework/variables/BackgroundsData.h"
#include "framework/variables/RecordVariable.h"

namespace framework {

class BackgroundsDataVariable : public RecordVariable<BackgroundsData> {
    using Base = RecordVariable<BackgroundsData>;
    VIALMIX_TYPE(BackgroundsDataVariable, Base)
public:
    BackgroundsDataVariable() = default;
};

}  // namespace framework
