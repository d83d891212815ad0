/*
 * Loads model records from a data asset and serves them by number. The visitor fills the raw JSON,
 * OnLoaded passes it to Merge, and Merge stores the good records and collects errors for the rest.
 * Models a document does not mention keep what they had.
 */
#include "gameplay/bottle/BottleConfigurationTable.h"

#include <charconv>

#include "engine/core/EngineLog.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleConfigurationTable);

void BottleConfigurationTable::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_bottlesConfigurations", data_.raw);
}

void BottleConfigurationTable::OnLoaded() {
    // Dumping and parsing again converts the ordered JSON to the plain type Merge takes; the raw
    // copy is then released.
    for (auto& e : Merge(nlohmann::json::parse(data_.raw.dump()))) ReportLoadError("_bottlesConfigurations", e);
    data_.raw = nullptr;
}

std::vector<std::string> BottleConfigurationTable::Merge(const nlohmann::json& configurations) {
    std::vector<std::string> errors;
    if (!configurations.is_object()) {
        errors.push_back("Bottle configurations of '" + Name() +
                         "': _bottlesConfigurations must be an object of model number to record");
    } else {
        for (const auto& [key, record] : configurations.items()) {
            int model = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), model);
            // The whole key must be consumed: "2" is model 2, while "2a", " 2" and an empty key
            // are refused.
            if (ec != std::errc() || end != key.data() + key.size()) {
                errors.push_back("Bottle model '" + key + "': the key is not a model number");
                continue;
            }
            std::string error;
            if (auto data = BottleConfigurationData::FromJson(record, error))
                data_.configurations[model] = std::move(*data);
            else
                errors.push_back("Bottle model " + key + ": " + error);
        }
    }
    for (const auto& e : errors) engine::LogError(e);
    // Replaced on each call, so a clean merge empties the list.
    data_.lastErrors = errors;
    return errors;
}

// The pointer refers into the map: adding other models leaves it valid, and setting the same model
// again changes the record it points to.
const BottleConfigurationData* BottleConfigurationTable::Find(int model) const {
    auto it = data_.configurations.find(model);
    return it == data_.configurations.end() ? nullptr : &it->second;
}

}  // namespace gameplay
