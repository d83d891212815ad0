#pragma once
// Unicode character classes for checking typed text (names): UTF-8 decoding
// and ICU's letter, decimal digit and white space classes.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextClasses {
public:
    // The code points of `text`; none when it is not valid UTF-8.
    static std::optional<std::u32string> DecodeUtf8(std::string_view text);
    // A letter of any script (ICU's alphabetic letters, general category L).
    static bool IsLetter(char32_t c);
    // A decimal digit of any script (general category Nd).
    static bool IsDigit(char32_t c);
    static bool IsWhiteSpace(char32_t c);
};

}  // namespace engine
