#pragma once
// A table (a JSON record variable) as the remote configuration delivers it
// under configName (asset data). It reads only on fetch events, not when
// enabled. A non-empty remote text is read as a new table and set (dirty, so
// it is saved); a text that is not a table is logged and the table kept. Every
// sync logs "Updating config variable <configName> with value: <text>", also
// for "".

#include <string>

#include "framework/runtime/Log.h"
#include "framework/variables/ConfigTableMessages.h"
#include "framework/variables/ConfigurableVariable.h"

namespace framework {

template <class TableVariable>
class ConfigTableVariable : public ConfigurableVariable<TableVariable, false> {
    using Base = ConfigurableVariable<TableVariable, false>;

public:
    const std::string& ConfigName() const override { return configName_; }
    void SetConfigName(std::string name) { configName_ = std::move(name); }

    void Sync(bool) override {
        const std::string text = this->Client().GetValue(configName_);
        if (!text.empty()) this->Guarded(text, [&] { this->SetValue(this->GetSerializer().Deserialize(text)); });
        Log::Message(std::string(kUpdatingConfigVariableMessage) + configName_ + std::string(kWithValueMessage) + text);
    }

    void Fields(engine::FieldVisitor& v) override {
        Base::Fields(v);
        v.Field("configName", configName_);
    }

private:
    std::string configName_;
};

}  // namespace framework
