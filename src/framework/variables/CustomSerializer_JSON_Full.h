#pragma once
// A record (or set, or table) as JSON without indentation, through the same
// to_json / from_json as CustomSerializer_JSON; absent members keep their
// defaults. No record is written "null" and "null" reads as no record; so do
// a missing and an empty text. Other text that is not JSON throws the JSON
// reader's exception. Records are values here, so no reference loop can arise.

#include <nlohmann/json.hpp>

#include <memory>

#include "framework/variables/CustomSerializer.h"

namespace framework {

template <class T>
class CustomSerializer_JSON_Full : public CustomSerializer<std::shared_ptr<T>> {
public:
    std::string Serialize(const std::shared_ptr<T>& t) const override {
        return t ? nlohmann::json(*t).dump() : std::string("null");
    }

    std::shared_ptr<T> Deserialize(const StoredText& data) const override {
        if (!data || data->empty()) return nullptr;
        const auto j = nlohmann::json::parse(*data);
        if (j.is_null()) return nullptr;
        auto record = std::make_shared<T>();
        j.get_to(*record);
        return record;
    }
};

}  // namespace framework
