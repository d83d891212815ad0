#pragma once
// One bottle model's geometry and shader tables as a persistent record
// variable (the bottle configuration manager's default model). The record is
// kept whole as BottleConfigurationData's JSON form; no record is written
// "null" and "null", a missing or an empty text read as none. A text that is
// not a valid record throws with the field at fault, so the game-data store
// falls back to the default and says why.

#include <memory>
#include <stdexcept>

#include "framework/variables/CustomSerializer.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/bottle/BottleConfigurationData.h"

namespace gameplay {

class BottleConfigurationSerializer : public framework::CustomSerializer<std::shared_ptr<BottleConfigurationData>> {
public:
    std::string Serialize(const std::shared_ptr<BottleConfigurationData>& t) const override {
        return t ? t->ToJson().dump() : std::string("null");
    }
    std::shared_ptr<BottleConfigurationData> Deserialize(const framework::StoredText& data) const override {
        if (!data || data->empty()) return nullptr;
        const nlohmann::json json = nlohmann::json::parse(*data);
        if (json.is_null()) return nullptr;
        std::string error;
        auto record = BottleConfigurationData::FromJson(json, error);
        if (!record) throw std::invalid_argument(error);
        return std::make_shared<BottleConfigurationData>(std::move(*record));
    }
};

class BottleConfigurationVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<BottleConfigurationData>,
                                                          BottleConfigurationSerializer> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<BottleConfigurationData>,
                                                              BottleConfigurationSerializer>;
    VIALMIX_TYPE(BottleConfigurationVariable, Base)
public:
    BottleConfigurationVariable() = default;
};

}  // namespace gameplay
