#pragma once
// A float the remote configuration may set: the client's double reading, narrowed.

#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/FloatVariable.h"

namespace framework {

class FloatVariable_Configurable : public ConfigurableVariable<FloatVariable> {
    using Base = ConfigurableVariable<FloatVariable>;
    VIALMIX_TYPE(FloatVariable_Configurable, Base)
public:
    FloatVariable_Configurable() = default;

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        SetValue(static_cast<float>(Client().GetDouble(ConfigName())));
    }
};

}  // namespace framework
