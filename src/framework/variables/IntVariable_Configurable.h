#pragma once
// An integer the remote configuration may set: the low 32 bits of the client's 64-bit reading of the remote text (a set: dirty, so it is saved).

#include "framework/variables/ConfigurableVariable.h"

#include <cstdint>
#include "framework/variables/IntVariable.h"

namespace framework {

class IntVariable_Configurable : public ConfigurableVariable<IntVariable> {
    using Base = ConfigurableVariable<IntVariable>;
    VIALMIX_TYPE(IntVariable_Configurable, Base)
public:
    IntVariable_Configurable() = default;

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        const auto wide = static_cast<std::uint64_t>(Client().GetInt64(ConfigName()));
        SetValue(static_cast<int>(static_cast<std::uint32_t>(wide)));
    }
};

}  // namespace framework
