/*
 * Writes dates in the invariant culture and reads them back through the shared date parsers. Both
 * readers send every failure to one helper, so a date is either returned or an exception leaves
 * the method.
 */
#include "framework/variables/CustomSerializer_DateTime.h"

#include <stdexcept>

#include "framework/extensions/StringExtensions.h"

namespace framework {
namespace {

// Being noreturn lets the readers end on this call without a return value.
[[noreturn]] void NotADate(const StoredText& data) {
    throw std::invalid_argument(data ? "Not a date: \"" + *data + "\"" : std::string("Not a date: missing text"));
}

}  // namespace

std::string CustomSerializer_DateTime::Serialize(const engine::DateTime& t) const {
    return engine::Culture::Invariant().FormatDate(t);
}

engine::DateTime CustomSerializer_DateTime::Deserialize(const StoredText& data) const {
    if (!data) NotADate(data);
    // An empty result means the text did not parse and falls through to the throw.
    if (auto d = StringExtensions::TryDateTimeParse(*data)) return *d;
    NotADate(data);
}

engine::DateTime CustomSerializer_DateTime::DeserializeLegacy(const StoredText& data) const {
    if (!data) NotADate(data);
    if (auto d = StringExtensions::TryParseLegacy(*data, &StringExtensions::TryDateTimeParse)) return *d;
    NotADate(data);
}

}  // namespace framework
