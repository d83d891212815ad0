#pragma once
// An array of integers the remote configuration may set: the remote text is loaded as the stored comma list, square brackets allowed (the variable stays clean).

#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/IntArrayVariable.h"

namespace framework {

class IntArrayVariable_Configurable : public ConfigurableVariable<IntArrayVariable> {
    using Base = ConfigurableVariable<IntArrayVariable>;
    VIALMIX_TYPE(IntArrayVariable_Configurable, Base)
public:
    IntArrayVariable_Configurable() = default;

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        Guarded(text, [&] { Serialized_Load(text); });
    }
};

}  // namespace framework
