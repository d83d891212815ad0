#pragma once
// A dictionary of lists as ";"-joined entries "key_json" (English_[1,2];German_[3]),
// in the dictionary's order, with no ";" after the last. Every "_" inside the
// key text and the JSON is written as U+2194 (left right arrow) so the one
// "_" left separates key from list.
//
// Reading: empty or missing text gives an empty dictionary; empty entries are
// skipped; pieces after a second "_" are ignored. An unknown key, unreadable
// JSON, an entry without "_" or a key given twice throws std::invalid_argument
// (JSON errors throw the JSON reader's exception; a number that is not a whole
// value in range of an integer list throws std::out_of_range).
//
// A ";" or U+2194 inside a list's texts is written as a JSON escape (\u003b,
// \u2194), so it neither splits the entry nor turns into "_" on reading; any
// JSON reader reads those escapes back as the characters.

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

#include <stdexcept>
#include <vector>

#include "framework/extensions/OrderedDictionary.h"
#include "framework/variables/CustomSerializer.h"
#include "framework/variables/DictionaryKeyText.h"
#include "framework/variables/TextSplit.h"

namespace framework {

template <class K, class V>
class CustomSerializer_DictionaryCollection : public CustomSerializer<OrderedDictionary<K, std::vector<V>>> {
public:
    using Dictionary = OrderedDictionary<K, std::vector<V>>;
    static constexpr std::string_view kArrow = "\u2194";

    std::string Serialize(const Dictionary& t) const override {
        std::string out;
        for (const auto& [key, list] : t) {
            std::string json = nlohmann::json(list).dump();
            json = ReplaceAll(json, ";", "\\u003b");
            json = ReplaceAll(json, kArrow, "\\u2194");
            out += ReplaceAll(DictionaryKeyText<K>::ToText(key), "_", kArrow);
            out += '_';
            out += ReplaceAll(json, "_", kArrow);
            out += ';';
        }
        if (!out.empty()) out.pop_back();
        return out;
    }

    Dictionary Deserialize(const StoredText& data) const override {
        Dictionary out;
        if (!data || data->empty()) return out;
        for (std::string_view entry : SplitDroppingEmpty(*data, ';')) {
            const size_t sep = entry.find('_');
            if (sep == std::string_view::npos)
                throw std::invalid_argument("Dictionary entry without a key: \"" + std::string(entry) + "\"");
            std::string_view valueText = entry.substr(sep + 1);
            valueText = valueText.substr(0, valueText.find('_'));
            K key = ParseKey(entry.substr(0, sep));
            if (!out.TryAdd(key, ParseValue(valueText)))
                throw std::invalid_argument("Dictionary key given twice: \"" + std::string(entry.substr(0, sep)) + "\"");
        }
        return out;
    }

    virtual K ParseKey(std::string_view key) const {
        const std::string text = ReplaceAll(key, kArrow, "_");
        auto k = DictionaryKeyText<K>::FromText(text);
        if (!k) throw std::invalid_argument("Not a dictionary key: \"" + text + "\"");
        return *k;
    }

    virtual std::vector<V> ParseValue(std::string_view value) const {
        return engine::JsonTo<std::vector<V>>(nlohmann::json::parse(ReplaceAll(value, kArrow, "_")));
    }
};

}  // namespace framework
