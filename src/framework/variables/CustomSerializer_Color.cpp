/*
 * Passes colours to and from the shared hex conversion, adding only the check for a missing text.
 */
#include "framework/variables/CustomSerializer_Color.h"

#include <stdexcept>

#include "framework/extensions/ColorExtensions.h"

namespace framework {

std::string CustomSerializer_Color::Serialize(const engine::Color& t) const { return ColorExtensions::ToRGBHex(t); }

engine::Color CustomSerializer_Color::Deserialize(const StoredText& data) const {
    // Without this throw, the next line would dereference an empty optional.
    if (!data) throw std::invalid_argument("Not a colour text: missing text");
    return ColorExtensions::HexStringToColor(*data);
}

}  // namespace framework
