#pragma once
// A record as its JSON object without indentation. The record type provides
// to_json / from_json (NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT does
// both), and its from_json leaves members absent from the text at their
// defaults. No record is written as the empty text; a missing or empty text
// reads as no record; text that is not JSON throws the JSON reader's exception.

#include <nlohmann/json.hpp>

#include <memory>

#include "framework/variables/CustomSerializer.h"

namespace framework {

template <class T>
class CustomSerializer_JSON : public CustomSerializer<std::shared_ptr<T>> {
public:
    std::string Serialize(const std::shared_ptr<T>& t) const override {
        return t ? nlohmann::json(*t).dump() : std::string();
    }

    std::shared_ptr<T> Deserialize(const StoredText& data) const override {
        if (!data || data->empty()) return nullptr;
        const auto j = nlohmann::json::parse(*data);
        auto record = std::make_shared<T>();
        j.get_to(*record);
        return record;
    }
};

}  // namespace framework
