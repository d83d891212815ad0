/*
 * Writes integers as plain decimal text and reads them through the shared parsers.
 */
#include "framework/variables/CustomSerializer_Int.h"

#include "framework/extensions/StringExtensions.h"

namespace framework {

std::string CustomSerializer_Int::Serialize(const int& t) const { return std::to_string(t); }

int CustomSerializer_Int::Deserialize(const StoredText& data) const {
    return data ? StringExtensions::IntParse(*data) : 0;
}

int CustomSerializer_Int::DeserializeLegacy(const StoredText& data) const {
    if (!data) return 0;
    // A legacy text that yields no number ends as 0, so callers cannot tell it from a stored 0.
    return StringExtensions::TryParseLegacy(*data, &StringExtensions::TryIntParse).value_or(0);
}

}  // namespace framework
