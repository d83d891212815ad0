/*
 * Picks the locale text from the environment and cuts it down to a locale name or a bare language
 * code.
 */
#include "engine/io/DeviceLocale.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string DeviceLocale::FromEnvironment() {
    // A variable holding "C" still wins here, so LANG is not consulted after it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

std::string DeviceLocale::LocaleName(std::string_view value) {
    // Cut before the comparison, so "C.UTF-8" also counts as "C".
    value = value.substr(0, value.find_first_of(".@"));
    if (value == "C" || value == "POSIX") return {};
    return std::string(value);
}

std::string DeviceLocale::TwoLetterLanguage(std::string_view value) {
    const std::string name = LocaleName(value);
    const std::string_view language = std::string_view(name).substr(0, name.find_first_of("_-"));
    // Three-letter codes pass as well: "fil_PH" gives "fil". An empty name, as from "C", ends here
    // as "en".
    if (language.size() < 2 || language.size() > 3) return "en";
    std::string out;
    for (char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace engine
