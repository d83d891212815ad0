#include "framework/variables/ReversedVariable.h"

namespace framework {

std::string ReversedVariable::Value() const {
    const std::string& text = StoredValue();
    std::string out;
    out.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        // Step back over continuation bytes to the start of the character.
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        out.append(text, start, end - start);
        end = start;
    }
    return out;
}

}  // namespace framework
