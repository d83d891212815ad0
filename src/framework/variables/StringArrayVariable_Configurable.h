#pragma once
// An array of texts the remote configuration may set: the remote text is loaded as the stored comma list (the variable stays clean).

#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/StringArrayVariable.h"

namespace framework {

class StringArrayVariable_Configurable : public ConfigurableVariable<StringArrayVariable> {
    using Base = ConfigurableVariable<StringArrayVariable>;
    VIALMIX_TYPE(StringArrayVariable_Configurable, Base)
public:
    StringArrayVariable_Configurable() = default;

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        Guarded(text, [&] { Serialized_Load(text); });
    }
};

}  // namespace framework
