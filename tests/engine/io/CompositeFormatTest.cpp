/*
 * Checks how patterns with numbered items are filled in for a given culture. Format gets the
 * culture, the pattern and a list of arguments, and a pattern it cannot use comes back unchanged
 * instead of raising an error.
 */
#include "engine/io/CompositeFormat.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CompositeFormat, FormatsItemsInTheGivenCulture) {
    const Culture inv = Culture::Invariant();
    // Dereferenced without a check, so the test relies on de-DE being available.
    const Culture de = *Culture::FromName("de-DE");
    struct Case {
        const Culture* culture;
        const char* pattern;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // Doubled braces stand for one literal brace, so "{{{0}}}" is a brace, the item and a brace. A
    // positive width pads on the left and a negative one on the right. Text ignores a number
    // format.
    const std::vector<Case> cases = {
        {&inv, "{0:n0}", {1234567}, "1,234,567"},
        {&de, "{0:n0}", {1234567}, "1.234.567"},
        {&inv, "{0:N2}", {1234.5}, "1,234.50"},
        {&de, "{0:N2}", {1234.5}, "1.234,50"},
        {&inv, "{0:F2}", {3.14159}, "3.14"},
        {&de, "{0:F2}", {3.14159}, "3,14"},
        {&inv, "{0:D2}:{1:D2}", {5, 7}, "05:07"},
        {&inv, "{1} {0}", {"a", "b"}, "b a"},
        {&inv, "{{{0}}}", {1}, "{1}"},
        {&inv, "{0}", {true}, "True"},
        {&inv, "{0:D2}", {"text"}, "text"},
        {&inv, "{0}", {1.5f}, "1.5"},
        {&de, "{0}", {1.5}, "1,5"},
        {&inv, "#{0:X2}{1:X2}{2:X2}", {255, 127, 0}, "#FF7F00"},
        {&inv, "{0:x}", {-1}, "ffffffff"},
        {&inv, "[{0,4}|{1,-4}]", {7, "ab"}, "[   7|ab  ]"},
        {&inv, "1{0:D2}{1:D9}", {2, 1234567}, "102001234567"},
        {&inv, "{0:n0}", {FormatArg::IntegerText("12345678901234567890")}, "12,345,678,901,234,567,890"},
        {&inv, "{0:N}", {1}, "1.00"},
        {&inv, "no items", {}, "no items"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(*c.culture, c.pattern, c.args), c.expected) << c.pattern;
    }
}

TEST(CompositeFormat, MalformedPatternsComeBackUnformatted) {
    // One bad item spoils the whole pattern: "}{0}" stays as it is although its item is valid.
    // "{1}" fails because only one argument is passed.
    const char* patterns[] = {
        "{",      "}",       "{0",       "{a}",       "{1}",   "{-1}",   "{0:D2",   "text {",
        "{0,}",   "{0:Q}",   "{0:D100}", "{0,9999999}", "{ 0}", "}{0}",  "{0:F2x}",
    };
    for (const char* p : patterns) {
        EXPECT_EQ(Format(Culture::Invariant(), p, {5}), p) << p;
    }
    // A format the argument's kind cannot take is malformed too.
    EXPECT_EQ(Format(Culture::Invariant(), "{0:D2}", {1.5}), "{0:D2}");
    EXPECT_EQ(Format(Culture::Invariant(), "{0:X2}", {1.5}), "{0:X2}");
}

}  // namespace
}  // namespace engine
