/*
 * Drives DeviceLocale through the process environment: each row of a table sets or clears LC_ALL,
 * LC_MESSAGES and LANG, then the raw value, the locale name and the two-letter language are
 * compared. The last two are derived from the string the first call returned.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/DeviceLocale.h"

namespace {

TEST(DeviceLocaleTest, FirstSetVariableWinsAndCAndPosixNameNoLanguage) {
    struct Case {
        const char* name;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::string value, locale, language;
    };
    const std::vector<Case> cases = {
        {"LANG alone", nullptr, nullptr, "ru_RU.UTF-8", "ru_RU.UTF-8", "ru_RU", "ru"},
        {"LC_MESSAGES beats LANG", nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "fr_FR", "fr"},
        {"LC_ALL beats both", "de_AT.UTF-8@euro", "fr_FR", "ru_RU", "de_AT.UTF-8@euro", "de_AT", "de"},
        {"an empty variable is not set", "", "", "pt_BR", "pt_BR", "pt_BR", "pt"},
        {"C", nullptr, nullptr, "C.UTF-8", "C.UTF-8", "", "en"},
        {"POSIX", "POSIX", nullptr, "fr_FR", "POSIX", "", "en"},
        {"none", nullptr, nullptr, nullptr, "", "", "en"},
        {"upper-case language", nullptr, nullptr, "DE_de", "DE_de", "DE_de", "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto [variable, value] : {std::pair{"LC_ALL", c.lcAll}, std::pair{"LC_MESSAGES", c.lcMessages},
                                       std::pair{"LANG", c.lang}}) {
            // A null entry removes the variable while "" sets it to an empty string, two states
            // the table keeps apart. As each row writes all three variables, nothing carries over
            // from the row before.
            if (value) setenv(variable, value, 1);
            else unsetenv(variable);
        }
        const std::string value = engine::DeviceLocale::FromEnvironment();
        // For LC_ALL "de_AT.UTF-8@euro" the raw value keeps the charset and modifier, the locale
        // is cut to "de_AT" and the language to "de".
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(engine::DeviceLocale::LocaleName(value), c.locale);
        EXPECT_EQ(engine::DeviceLocale::TwoLetterLanguage(value), c.language);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
}

}  // namespace
