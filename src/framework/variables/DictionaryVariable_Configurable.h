#pragma once
// A table of int to int the remote configuration may set: the remote JSON object is loaded as the stored text (the variable stays clean); unreadable text gives an empty table.

#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/DictionaryVariable_IntInt.h"

namespace framework {

class DictionaryVariable_Configurable : public ConfigurableVariable<DictionaryVariable_IntInt> {
    using Base = ConfigurableVariable<DictionaryVariable_IntInt>;
    VIALMIX_TYPE(DictionaryVariable_Configurable, Base)
public:
    DictionaryVariable_Configurable() = default;

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        Guarded(text, [&] { Serialized_Load(text); });
    }
};

}  // namespace framework
