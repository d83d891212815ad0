/*
 * Thin wrappers over ICU; decoding is all or nothing, so a caller gets each code point of the text
 * or no string at all.
 */
#include "engine/io/TextClasses.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

std::optional<std::u32string> TextClasses::DecodeUtf8(std::string_view text) {
    std::u32string out;
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // U8_NEXT yields a negative c for malformed or cut-off bytes; the valid pair C3 A9 gives
        // 0xE9.
        if (c < 0) return std::nullopt;
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

bool TextClasses::IsLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }
bool TextClasses::IsDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)); }
bool TextClasses::IsWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

}  // namespace engine
