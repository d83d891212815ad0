#pragma once
// The skin table from the remote configuration (see ConfigTableVariable).

#include "framework/variables/BottlesDataVariable.h"
#include "framework/variables/ConfigTableVariable.h"

namespace framework {

class BottlesVariable_Configurable : public ConfigTableVariable<BottlesDataVariable> {
    using Base = ConfigTableVariable<BottlesDataVariable>;
    VIALMIX_TYPE(BottlesVariable_Configurable, Base)
public:
    BottlesVariable_Configurable() = default;
};

}  // namespace framework
