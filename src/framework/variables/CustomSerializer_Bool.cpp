/*
 * Writes a boolean as one of two fixed words and reads it back through the shared parser.
 */
#include "framework/variables/CustomSerializer_Bool.h"

#include "framework/extensions/StringExtensions.h"

namespace framework {

std::string CustomSerializer_Bool::Serialize(const bool& t) const { return t ? "True" : "False"; }

bool CustomSerializer_Bool::Deserialize(const StoredText& data) const {
    // The && stops at a missing text, so *data is read only when there is one.
    return data && StringExtensions::BoolParse(*data);
}

}  // namespace framework
