#pragma once
// A text the remote configuration may set: the remote text itself (a set:
// dirty, so it is saved).

#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/StringVariable.h"

namespace framework {

class StringVariable_Configurable : public ConfigurableVariable<StringVariable> {
    using Base = ConfigurableVariable<StringVariable>;
    VIALMIX_TYPE(StringVariable_Configurable, Base)
public:
    StringVariable_Configurable() = default;

    // The current value.
    virtual std::string DefaultValueText() const { return Value(); }

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        SetValue(text);
    }
};

}  // namespace framework
