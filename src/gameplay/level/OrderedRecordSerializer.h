#pragma once
// A record (or list of records) as compact JSON whose members keep the order
// their to_json writes them in, for saved texts whose form is fixed member by
// member. Otherwise as the framework's full JSON serialiser: no record is
// written "null", "null", a missing and an empty text read as no record, and
// text that is not such JSON throws (the game-data store then falls back to
// the variable's default).

#include <memory>

#include <nlohmann/json.hpp>

#include "framework/variables/CustomSerializer.h"

namespace gameplay {

template <class T>
class OrderedRecordSerializer : public framework::CustomSerializer<std::shared_ptr<T>> {
public:
    std::string Serialize(const std::shared_ptr<T>& t) const override {
        return t ? nlohmann::ordered_json(*t).dump() : std::string("null");
    }

    std::shared_ptr<T> Deserialize(const framework::StoredText& data) const override {
        if (!data || data->empty()) return nullptr;
        const auto j = nlohmann::ordered_json::parse(*data);
        if (j.is_null()) return nullptr;
        auto record = std::make_shared<T>();
        j.get_to(*record);
        return record;
    }
};

}  // namespace gameplay
