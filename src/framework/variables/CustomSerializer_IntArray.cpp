/*
 * Stores an integer list as comma-terminated numbers. Both readers share one splitting routine and
 * differ only in the element parser they hand to it.
 */
#include "framework/variables/CustomSerializer_IntArray.h"

#include "framework/extensions/StringExtensions.h"
#include "framework/variables/TextSplit.h"

namespace framework {
namespace {

template <class Parse>
std::vector<int> Read(const StoredText& data, Parse parse) {
    std::vector<int> out;
    if (!data || data->empty()) return out;
    std::string text;
    // Brackets are dropped wherever they stand, so "[1,2]" becomes "1,2" before the split.
    for (char c : *data) {
        if (c != '[' && c != ']') text += c;
    }
    // "###" turns into a comma only after the split, so "1###5" reaches the parser as the single
    // part "1,5".
    for (std::string_view part : SplitDroppingEmpty(text, ',')) out.push_back(parse(ReplaceAll(part, "###", ",")));
    return out;
}

}  // namespace

std::string CustomSerializer_IntArray::Serialize(const std::vector<int>& t) const {
    std::string out;
    // The comma after the last number adds no element on reading, as empty parts are dropped.
    for (int v : t) out += std::to_string(v) + ",";
    return out;
}

std::vector<int> CustomSerializer_IntArray::Deserialize(const StoredText& data) const {
    return Read(data, [](const std::string& part) { return StringExtensions::IntParse(part); });
}

std::vector<int> CustomSerializer_IntArray::DeserializeLegacy(const StoredText& data) const {
    return Read(data, [](const std::string& part) {
        return StringExtensions::TryParseLegacy(part, &StringExtensions::TryIntParse).value_or(0);
    });
}

}  // namespace framework
