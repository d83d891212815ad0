/*
 * Runs EscapeURL over a table of inputs and compares each result with the exact text expected.
 */
#include <gtest/gtest.h>

#include "engine/net/UrlEscape.h"

namespace engine {
namespace {

TEST(UrlEscapeTest, KeepsOnlyLettersDigitsAndThreeMarks) {
    struct Case {
        const char* name;
        // A std::string with an explicit length can carry the zero byte, where a C string would
        // end after "a".
        std::string text;
        std::string escaped;
    };
    for (const Case& c : std::vector<Case>{
             {"kept as they are", "AZaz09-_.", "AZaz09-_."},
             {"a space is a plus", "a b", "a+b"},
             {"a plus is escaped, never a space", "1+1", "1%2B1"},
             {"brackets and a tilde", "[x]~", "%5Bx%5D%7E"},
             {"line breaks and controls", "\n\r\t", "%0A%0D%09"},
             {"UTF-8 byte by byte, upper-case digits", "\xC3\xA9", "%C3%A9"},
             {"mail marks", "a@b?c=d&e", "a%40b%3Fc%3Dd%26e"},
             {"a zero byte", std::string("a\0b", 3), "a%00b"},
             {"nothing", "", ""},
         }) {
        // Names the case in a failure message; EXPECT_EQ lets the remaining cases run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeURL(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace engine
