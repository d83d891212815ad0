/*
 * Checks how numbers, dates and letter case are read and written under different cultures. The
 * parsing functions return whether the text was accepted and pass the value through an output
 * argument, so a value is compared only after a success. Most tests ask a culture object directly;
 * the current culture is shared static state, and the one test that changes it puts it back.
 */
#include "engine/io/Culture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

Culture Named(const char* name) {
    auto c = Culture::FromName(name);
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and the
    // invariant culture lets the test go on.
    EXPECT_TRUE(c.has_value()) << name;
    return c ? *c : Culture::Invariant();
}

TEST(Culture, CurrentFollowsSetCurrentAndUnknownNamesChangeNothing) {
    // Kept for the end, so that later tests do not run under a culture chosen here.
    const Culture before = Culture::Current();
    ASSERT_TRUE(Culture::SetCurrent("de-DE"));
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    // The underscore form is accepted, and the name reads back with a hyphen.
    EXPECT_TRUE(Culture::SetCurrent("en_US"));
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    // The invariant culture has an empty name, yet the empty name cannot be used to select it.
    EXPECT_FALSE(Culture::SetCurrent(""));
    EXPECT_FALSE(Culture::SetCurrent("zz-QQ"));
    EXPECT_FALSE(Culture::SetCurrent("not a locale at all"));
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    Culture::SetCurrent(before);
    EXPECT_TRUE(Culture::Invariant().IsInvariant());
    EXPECT_EQ(Culture::Invariant().Name(), "");
}

TEST(Culture, DecimalTextDependsOnTheCulture) {
    struct Case {
        const char* culture;  // "" = invariant
        const char* text;
        bool ok;
        double value;
    };
    // Group separators are skipped without checking where they stand, which is why "1,5" reads as
    // 15, but they may not begin or end the number. A number too large for a double is accepted as
    // infinity.
    const Case cases[] = {
        {"", "1.5", true, 1.5},
        {"", "1,5", true, 15},  // "," is the invariant group separator
        {"de-DE", "1,5", true, 1.5},
        {"de-DE", "1.5", true, 15},
        {"fr-FR", "1,5", true, 1.5},
        {"fr-FR", "1 234,5", true, 1234.5},
        {"", "  -2.5e3 ", true, -2500},
        {"", "1,234,567.25", true, 1234567.25},
        {"", "+.5", true, 0.5},
        {"", "1e", false, 0},
        {"", ",5", false, 0},
        {"", "1,", false, 0},
        {"", "12a", false, 0},
        {"", "", false, 0},
        {"", "-", false, 0},
        {"", ".", false, 0},
        {"", "1e999", true, HUGE_VAL},
    };
    for (const Case& c : cases) {
        const Culture culture = *c.culture ? Named(c.culture) : Culture::Invariant();
        double v = -1;
        EXPECT_EQ(culture.TryParseNumber(c.text, v), c.ok) << c.culture << " '" << c.text << "'";
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.culture << " '" << c.text << "'";
        }
    }
    double nan = 0;
    EXPECT_TRUE(Culture::Invariant().TryParseNumber("NaN", nan));
    // NaN is unequal even to itself, so it cannot be a row in the table above.
    EXPECT_TRUE(std::isnan(nan));
}

TEST(Culture, IntegerTextsTakeOnlySignAndDigits) {
    struct Case {
        const char* text;
        bool ok;
        long long value;
    };
    // Outer spaces are allowed, group separators and decimals are not. Both ends of the 64-bit
    // range are accepted, and one past the upper end is refused instead of wrapping round.
    const Case cases[] = {
        {" 42 ", true, 42},       {"-7", true, -7},      {"+7", true, 7},
        {"1,000", false, 0},      {"12a", false, 0},     {"", false, 0},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"1.0", false, 0},
    };
    for (const Case& c : cases) {
        long long v = -1;
        EXPECT_EQ(Culture::Invariant().TryParseInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Culture, NumberFormatting) {
    const Culture inv = Culture::Invariant();
    const Culture de = Named("de-DE");
    EXPECT_EQ(inv.FormatNumber(1234567.0, 0, true), "1,234,567");
    EXPECT_EQ(de.FormatNumber(1234567.0, 0, true), "1.234.567");
    EXPECT_EQ(de.FormatNumber(1234.5, 2, true), "1.234,50");
    EXPECT_EQ(inv.FormatNumber(2.345, 2, false), "2.35");
    // Halves round away from zero; rounding to even would give zero here.
    EXPECT_EQ(inv.FormatNumber(-0.5, 0, false), "-1");
    EXPECT_EQ(inv.FormatInteger(5, false, 2), "05");
    // The minimum counts digits only, so the sign comes on top of the three.
    EXPECT_EQ(inv.FormatInteger(-5, false, 3), "-005");
    EXPECT_EQ(inv.FormatInteger(1234, true), "1,234");
    // Works on the digits as text, so 24 of them are fine although no 64-bit integer could hold
    // the number.
    EXPECT_EQ(inv.FormatIntegerText("123456789012345678901234", true), "123,456,789,012,345,678,901,234");
    EXPECT_EQ(inv.FormatGeneral(1.5, 7), "1.5");
    EXPECT_EQ(de.FormatGeneral(1.5, 7), "1,5");
    EXPECT_EQ(inv.FormatGeneral(1e20, 7), "1E+20");
    EXPECT_EQ(inv.FormatGeneral(0.00001, 7), "1E-05");
    // 0.1f widened to double is about 0.10000000149; seven significant digits bring it back to
    // 0.1.
    EXPECT_EQ(inv.FormatGeneral(0.1f, 7), "0.1");
    EXPECT_EQ(inv.FormatGeneral(-3.0, 15), "-3");
}

TEST(Culture, DatesRoundTripInTheirOwnCulture) {
    const DateTime d(2020, 3, 18, 12, 12, 12);
    EXPECT_EQ(Culture::Invariant().FormatDate(d), "03/18/2020 12:12:12");
    EXPECT_EQ(Culture::Invariant().FormatDate(DateTime::MinValue()), "01/01/0001 00:00:00");
    for (const char* name : {"", "de-DE", "en-US", "fr-FR", "ja-JP"}) {
        const Culture c = *name ? Named(name) : Culture::Invariant();
        // The 1999 value has different numbers in every field, so a culture that wrote day and
        // month in one order and read them in the other would be caught.
        for (const DateTime& value : {d, DateTime::MinValue(), DateTime(9999, 12, 31, 23, 59, 59), DateTime(1999, 1, 2, 3, 4, 5)}) {
            const std::string text = c.FormatDate(value);
            DateTime back;
            ASSERT_TRUE(c.TryParseDate(text, back)) << name << " '" << text << "'";
            EXPECT_EQ(back, value) << name << " '" << text << "'";
        }
    }
}

TEST(Culture, InvariantDateReadingIsLenientButNotLoose) {
    struct Case {
        const char* text;
        bool ok;
        DateTime value;
    };
    // The month comes first, so "3/8/2020" is 8 March. Missing seconds or a missing time count as
    // zero, and a closing Z shifts nothing. Impossible dates are refused, not rolled over: 30
    // February does not become 1 March, and a two-digit year is not completed.
    const Case cases[] = {
        {"3/8/2020", true, DateTime(2020, 3, 8)},
        {" 03/18/2020 7:05 ", true, DateTime(2020, 3, 18, 7, 5)},
        {"2020-03-18T12:12:12", true, DateTime(2020, 3, 18, 12, 12, 12)},
        {"2020-03-18 12:12:12Z", true, DateTime(2020, 3, 18, 12, 12, 12)},
        {"03/18/2020 01:00:00 PM", true, DateTime(2020, 3, 18, 13)},
        {"02/30/2020", false, {}},
        {"13/01/2020", false, {}},
        {"03/18/20", false, {}},
        {"not a date", false, {}},
        {"", false, {}},
        {"03/18/2020 25:00:00", false, {}},
    };
    for (const Case& c : cases) {
        DateTime v;
        EXPECT_EQ(Culture::Invariant().TryParseDate(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Culture, CaseMappingFollowsTheCulture) {
    const Culture inv = Culture::Invariant();
    // One letter can become two, so the result may hold more characters than the input.
    EXPECT_EQ(inv.ToUpper("straße"), "STRASSE");
    EXPECT_EQ(inv.ToLower("ÄBC"), "äbc");
    EXPECT_EQ(inv.ToTitle("hello wORLD"), "Hello World");
    // Turkish maps i to a dotted capital, so text compared by its upper-case form gives different
    // results under different cultures.
    EXPECT_EQ(Named("tr-TR").ToUpper("i"), "İ");
    EXPECT_EQ(inv.ToUpper("i"), "I");
}

}  // namespace
}  // namespace engine
