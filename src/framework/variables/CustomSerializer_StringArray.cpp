/*
 * Stores a text list with commas inside elements masked, so they survive the split on reading.
 */
#include "framework/variables/CustomSerializer_StringArray.h"

#include "framework/variables/TextSplit.h"

namespace framework {

std::string CustomSerializer_StringArray::Serialize(const std::vector<std::string>& t) const {
    std::string out;
    // Masking comes before the separator is added: "a,b" is stored as "a###b,".
    for (const std::string& v : t) out += ReplaceAll(v, ",", "###") + ",";
    return out;
}

std::vector<std::string> CustomSerializer_StringArray::Deserialize(const StoredText& data) const {
    std::vector<std::string> out;
    if (!data || data->empty()) return out;
    // Commas are restored per part, after the split, or they would divide the element.
    for (std::string_view part : SplitDroppingEmpty(*data, ',')) out.push_back(ReplaceAll(part, "###", ","));
    return out;
}

}  // namespace framework
