/*
 * Joins texts into one comma-terminated string and splits it again at the commas.
 */
#include "framework/variables/CustomSerializer_ListString.h"

#include "framework/variables/TextSplit.h"

namespace framework {

std::string CustomSerializer_ListString::Serialize(const std::vector<std::string>& t) const {
    std::string out;
    // The list "a", "", "b" is written as "a,,b," and comes back as just "a", "b".
    for (const std::string& v : t) out += v + ",";
    return out;
}

std::vector<std::string> CustomSerializer_ListString::Deserialize(const StoredText& data) const {
    std::vector<std::string> out;
    if (!data || data->empty()) return out;
    for (std::string_view part : SplitDroppingEmpty(*data, ',')) out.emplace_back(part);
    return out;
}

}  // namespace framework
