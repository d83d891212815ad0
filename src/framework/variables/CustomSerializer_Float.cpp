/*
 * Writes floats as invariant text and reads them through the shared parsers, with 0 for a missing
 * text.
 */
#include "framework/variables/CustomSerializer_Float.h"

#include "framework/extensions/StringExtensions.h"

namespace framework {

std::string CustomSerializer_Float::Serialize(const float& t) const {
    // Seven digits are fewer than some floats need: 16777216 is rounded to 16777220 in the text.
    return engine::Culture::Invariant().FormatGeneral(t, 7);
}

float CustomSerializer_Float::Deserialize(const StoredText& data) const {
    return data ? StringExtensions::FloatParse(*data) : 0.f;
}

float CustomSerializer_Float::DeserializeLegacy(const StoredText& data) const {
    if (!data) return 0.f;
    return StringExtensions::TryParseLegacy(*data, &StringExtensions::TryFloatParse).value_or(0.f);
}

}  // namespace framework
