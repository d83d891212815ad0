#pragma once
// A dictionary as one JSON object without indentation: member names are the
// keys' texts (decimal, text, or enumeration member name), member values JSON
// numbers, booleans or strings, in the dictionary's order. Reading never
// fails: any error, a missing text or a number that is not a whole value in
// range of an integer included, gives an empty dictionary.

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

#include "framework/extensions/OrderedDictionary.h"
#include "framework/variables/CustomSerializer.h"
#include "framework/variables/DictionaryKeyText.h"

namespace framework {

template <class K, class V>
class CustomSerializer_Dictionary : public CustomSerializer<OrderedDictionary<K, V>> {
public:
    using Dictionary = OrderedDictionary<K, V>;

    std::string Serialize(const Dictionary& t) const override {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (const auto& [key, value] : t) j[DictionaryKeyText<K>::ToText(key)] = value;
        return j.dump();
    }

    Dictionary Deserialize(const StoredText& data) const override {
        if (!data) return {};
        try {
            const auto j = nlohmann::ordered_json::parse(*data);
            if (!j.is_object()) return {};
            Dictionary out;
            for (const auto& [name, value] : j.items()) {
                auto key = DictionaryKeyText<K>::FromText(name);
                if (!key) return {};
                out.Set(*key, engine::JsonTo<V>(value));
            }
            return out;
        } catch (const std::exception&) {
            return {};
        }
    }
};

}  // namespace framework
