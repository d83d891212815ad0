#pragma once
// The bottle models' configurations by model number: a data asset read from
// assets/data ("type": "BottleConfigurationTable"), its field
// "_bottlesConfigurations" an object of model number (as text) to record
// (BottleConfigurationData's JSON form).
//
// Every record is checked when it is read. A bad record is refused with an
// error naming the model and the field ("Bottle model 2: _fillAmountCurve:
// needs exactly 6 keys, has 5"), logged, and the model keeps the
// configuration it had before (none, on a first load); good records of the
// same document still take effect.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "gameplay/bottle/BottleConfigurationData.h"

namespace gameplay {

class BottleConfigurationTable : public engine::Asset {
    VIALMIX_TYPE(BottleConfigurationTable, engine::Asset)
public:
    BottleConfigurationTable() = default;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    // Reads a "_bottlesConfigurations" object into the table (see above).
    // Returns the errors, which are also logged.
    std::vector<std::string> Merge(const nlohmann::json& configurations);
    void Set(int model, BottleConfigurationData data) { data_.configurations[model] = std::move(data); }
    // Null when the model has no configuration.
    const BottleConfigurationData* Find(int model) const;
    const std::map<int, BottleConfigurationData>& All() const { return data_.configurations; }
    const std::vector<std::string>& LastErrors() const { return data_.lastErrors; }

private:
    struct Data {
        nlohmann::ordered_json raw;
        std::map<int, BottleConfigurationData> configurations;
        std::vector<std::string> lastErrors;
    } data_;
};

}  // namespace gameplay
