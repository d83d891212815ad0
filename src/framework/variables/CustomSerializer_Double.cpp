/*
 * Writes doubles as invariant text and reads them through the shared parsers, with 0 for a missing
 * text.
 */
#include "framework/variables/CustomSerializer_Double.h"

#include "framework/extensions/StringExtensions.h"

namespace framework {

std::string CustomSerializer_Double::Serialize(const double& t) const {
    // Fifteen digits can drop the last bits: 0.1 + 0.2 is written as 0.3, which is a different
    // double.
    return engine::Culture::Invariant().FormatGeneral(t, 15);
}

double CustomSerializer_Double::Deserialize(const StoredText& data) const {
    return data ? StringExtensions::DoubleParse(*data) : 0.0;
}

double CustomSerializer_Double::DeserializeLegacy(const StoredText& data) const {
    if (!data) return 0.0;
    return StringExtensions::TryParseLegacy(*data, &StringExtensions::TryDoubleParse).value_or(0.0);
}

}  // namespace framework
