/*
 * Writes 64-bit integers as decimal text and reads them through the shared parsers.
 */
#include "framework/variables/CustomSerializer_Long.h"

#include "framework/extensions/StringExtensions.h"

namespace framework {

std::string CustomSerializer_Long::Serialize(const long long& t) const { return std::to_string(t); }

long long CustomSerializer_Long::Deserialize(const StoredText& data) const {
    return data ? StringExtensions::LongParse(*data) : 0;
}

long long CustomSerializer_Long::DeserializeLegacy(const StoredText& data) const {
    if (!data) return 0;
    // The fallback applies when the legacy parse gives no value, matching the result for a missing
    // text.
    return StringExtensions::TryParseLegacy(*data, &StringExtensions::TryLongParse).value_or(0);
}

}  // namespace framework
