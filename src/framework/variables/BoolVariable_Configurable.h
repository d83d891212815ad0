#pragma once
// A truth value the remote configuration may set: the client's boolean reading of the remote text.

#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/BoolVariable.h"

namespace framework {

class BoolVariable_Configurable : public ConfigurableVariable<BoolVariable> {
    using Base = ConfigurableVariable<BoolVariable>;
    VIALMIX_TYPE(BoolVariable_Configurable, Base)
public:
    BoolVariable_Configurable() = default;

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        SetValue(Client().GetBool(ConfigName()));
    }
};

}  // namespace framework
