#pragma once
// The background table from the remote configuration (see ConfigTableVariable).

#include "framework/variables/BackgroundsDataVariable.h"
#include "framework/variables/ConfigTableVariable.h"

namespace framework {

class BackgroundsVariable_Configurable : public ConfigTableVariable<BackgroundsDataVariable> {
    using Base = ConfigTableVariable<BackgroundsDataVariable>;
    VIALMIX_TYPE(BackgroundsVariable_Configurable, Base)
public:
    BackgroundsVariable_Configurable() = default;
};

}  // namespace framework
