#pragma once
// The device's locale as the process environment gives it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty wins, as the C
// library decides which locale messages use. "C" and "POSIX" name no
// language.

#include <string>
#include <string_view>

namespace engine {

class DeviceLocale {
public:
    // The winning variable's value; "" when none is set.
    static std::string FromEnvironment();
    // The locale part of a value without encoding or modifier ("ru_RU.UTF-8"
    // gives "ru_RU"); "" for "C", "POSIX" and "".
    static std::string LocaleName(std::string_view value);
    // The lower-case two-letter language of a value ("ru_RU.UTF-8" gives
    // "ru"); "en" when the value names no language.
    static std::string TwoLetterLanguage(std::string_view value);
};

}  // namespace engine
