#pragma once
// A persistent record that the remote configuration may replace. It re-reads
// its key (its save key) on enable and on every fetch: an empty remote text
// keeps the record; any other text is loaded exactly as a stored text would
// be, and one that is not JSON for the record is logged with the key and the
// record kept.

#include "framework/variables/ConfigurableVariable.h"

namespace framework {

template <class Variable>
class ConfigurableRecord : public ConfigurableVariable<Variable> {
    using Base = ConfigurableVariable<Variable>;
    VIALMIX_TYPE(ConfigurableRecord, Base)
public:
    void Sync(bool) override {
        const std::string text = Base::Client().GetValue(this->ConfigName());
        if (text.empty()) return;
        this->Guarded(text, [&] {
            // Read once before taking it, so a rejected text never becomes
            // the variable's stored text.
            (void)this->GetSerializer().Deserialize(text);
            this->Serialized_Load(text);
        });
    }

protected:
    ConfigurableRecord() = default;
};

}  // namespace framework
