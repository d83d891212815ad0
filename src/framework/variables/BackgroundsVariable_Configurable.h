#pragma once
// The background table as the remote configuration delivers it under configName
// (asset data). It reads only on fetch events, not when enabled. A non-empty
// remote text is read as a new table and set (dirty, so it is saved); a text
// that is not a table is logged and the table kept. Every sync logs
// "Updating config variable <configName> with value: <text>", also for "".

#include "framework/variables/BackgroundsDataVariable.h"
#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/ConfigTableMessages.h"

namespace framework {

class BackgroundsVariable_Configurable : public ConfigurableVariable<BackgroundsDataVariable, false> {
    using Base = ConfigurableVariable<BackgroundsDataVariable, false>;
    VIALMIX_TYPE(BackgroundsVariable_Configurable, Base)
public:
    BackgroundsVariable_Configurable() = default;

    const std::string& ConfigName() const override { return configName_; }
    void SetConfigName(std::string name) { configName_ = std::move(name); }

    void Sync(bool) override {
        const std::string text = Client().GetValue(configName_);
        if (!text.empty()) Guarded(text, [&] { SetValue(GetSerializer().Deserialize(text)); });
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
