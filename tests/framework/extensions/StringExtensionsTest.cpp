/*
 * Checks the text helpers: lenient parsing, culture-dependent numbers, enum names, region codes,
 * small text edits and JSON checks. The tests share a fixture whose log capture is in place before
 * each body runs, so the bodies can count the crash lines a failure leaves. The main distinction
 * to keep is between helpers that fall back to a default value and those that throw.
 */
#include "framework/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <array>

#include "framework/extensions/ArgumentError.h"
#include "framework/runtime/LogCapture.h"

enum class Fruit { None = 0, Apple = 1, Pear = 2 };

// EnumParse and TryParse find names through this list, so it has to be specialized before the
// first use with Fruit.
template <>
struct framework::EnumMembers<Fruit> {
    static constexpr std::array<std::pair<Fruit, std::string_view>, 3> list{{
        {Fruit::None, "None"}, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
};

namespace framework {
namespace {

// The errors these operations report go through the log facade: to the crash
// log as ": " + message, and not to the console (level 0).
class StringExtensionsTest : public ::testing::Test {
protected:
    // Runs after each test of the fixture, so one console line anywhere fails that test. The
    // front() call is evaluated only when the check fails, and then the list has at least one
    // entry.
    void TearDown() override { EXPECT_TRUE(log_.console.empty()) << log_.console.front(); }
    testing::LogCapture log_;
    // Bound to a member of log_, so it has to be declared after it.
    const std::vector<std::string>& errors_ = log_.crash;
};

TEST_F(StringExtensionsTest, ParseFamilyNeverFails) {
    EXPECT_EQ(StringExtensions::IntParse("12a"), 0);
    EXPECT_EQ(StringExtensions::IntParse("  42  "), 42);
    // 99999999999 does not fit a 32-bit int and gives 0 rather than a wrapped value; LongParse on
    // the next line keeps it.
    EXPECT_EQ(StringExtensions::IntParse("99999999999"), 0);
    EXPECT_EQ(StringExtensions::LongParse("99999999999"), 99999999999LL);
    EXPECT_TRUE(StringExtensions::BoolParse("TRUE"));
    EXPECT_FALSE(StringExtensions::BoolParse("yes"));
    EXPECT_EQ(StringExtensions::DateTimeParse("garbage"), engine::DateTime());
    EXPECT_EQ(StringExtensions::BigIntegerParse(" -12345678901234567890 ").ToString(), "-12345678901234567890");
    EXPECT_EQ(StringExtensions::BigIntegerParse("--1").ToString(), "0");
    EXPECT_FALSE(StringExtensions::TryIntParse("x").has_value());
    // Starts at 5 to show that a failed TryParse overwrites its output with 0 instead of leaving
    // the old value.
    int i = 5;
    EXPECT_FALSE(StringExtensions::TryParse("x", i));
    EXPECT_EQ(i, 0);
    double d = 0;
    EXPECT_TRUE(StringExtensions::TryParse("2.5", d));
    EXPECT_EQ(d, 2.5);
}

TEST_F(StringExtensionsTest, TheCultureDecidesTheDecimalSeparator) {
    const engine::Culture de = *engine::Culture::FromName("de-DE");
    const engine::Culture en = *engine::Culture::FromName("en-US");
    EXPECT_FLOAT_EQ(StringExtensions::FloatParse("1.5", en), 1.5f);
    // In German texts the dot separates groups, so it is skipped and 1.5 reads as 15. Stored
    // numbers therefore need the overload without a culture.
    EXPECT_FLOAT_EQ(StringExtensions::FloatParse("1.5", de), 15.f);
    EXPECT_FLOAT_EQ(StringExtensions::FloatParse("1,5", de), 1.5f);
    EXPECT_FLOAT_EQ(StringExtensions::FloatParse("1.5"), 1.5f);  // stored texts: invariant
}

TEST_F(StringExtensionsTest, EnumParsing) {
    EXPECT_EQ(StringExtensions::EnumParse<Fruit>("Pear"), Fruit::Pear);
    EXPECT_TRUE(errors_.empty());
    // Names match by exact case, and the number of a member is not accepted in place of its name.
    // Each of the two failures adds one crash line and yields None.
    EXPECT_EQ(StringExtensions::EnumParse<Fruit>("pear"), Fruit::None);
    EXPECT_EQ(StringExtensions::EnumParse<Fruit>("2"), Fruit::None);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_EQ(errors_[0], ": The passed in string: [pear] is not an ENUM and you are trying to parse it. Use TryParse instead.");
    // Starts as Pear so that the reset to None on failure is visible.
    Fruit f = Fruit::Pear;
    EXPECT_FALSE(StringExtensions::TryParse("Plum", f));
    EXPECT_EQ(f, Fruit::None);
    EXPECT_TRUE(StringExtensions::TryParse("Apple", f));
    EXPECT_EQ(f, Fruit::Apple);
}

TEST_F(StringExtensionsTest, ConsentRegion) {
    struct Case {
        const char* code;
        bool inside;
    };
    // Both UK and GB count as inside, as do Norway, Iceland and Liechtenstein, which are not EU
    // members. Codes match in upper case only, and an empty code is simply outside, whereas an
    // absent one throws.
    const Case cases[] = {{"DE", true}, {"de", false}, {"UK", true}, {"GB", true}, {"HR", true},
                          {"NO", true}, {"IS", true},  {"LI", true}, {"US", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(StringExtensions::IsGDPRCountryCode(std::string(c.code)), c.inside) << c.code;
    EXPECT_THROW(StringExtensions::IsGDPRCountryCode(std::nullopt), ArgumentError);
}

TEST_F(StringExtensionsTest, SmallTextOperations) {
    const engine::Culture inv = engine::Culture::Invariant();
    // In UTF-8 the first letter here takes two bytes, so changing the first byte alone would not
    // do.
    EXPECT_EQ(StringExtensions::FirstLetterToUpperCase(std::string("élan vital"), inv), "Élan vital");
    EXPECT_EQ(StringExtensions::FirstLetterToUpperCase(std::string("x"), inv), "X");
    try {
        StringExtensions::FirstLetterToUpperCase(std::string(""), inv);
        // FAIL returns from the test, so the catch block is reached only through the expected
        // error.
        FAIL() << "no error for an empty text";
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("There is no first letter"), std::string::npos);
    }
    EXPECT_THROW(StringExtensions::FirstLetterToUpperCase(std::nullopt, inv), ArgumentError);
    // The double space counts as an empty word between two and three; it is reversed with the
    // others, so the gap moves along and no space is lost.
    EXPECT_EQ(StringExtensions::ReversedWords("one two  three"), "three  two one");
    // A capital gets a space before it unless one is already there, so Again is not given a
    // second.
    EXPECT_EQ(StringExtensions::AddSpacesToSentence(std::string("HelloWorld AgainX")), "Hello World Again X");
    EXPECT_EQ(StringExtensions::AddSpacesToSentence(std::string("   ")), "");
    EXPECT_TRUE(StringExtensions::EmptyOrNull(std::nullopt));
    EXPECT_TRUE(StringExtensions::EmptyOrNull(""));
    EXPECT_FALSE(StringExtensions::EmptyOrNull(" "));
    EXPECT_EQ(StringExtensions::NumberParse("2.5"), 2.5);
    // Unlike the parse family above, NumberParse reports bad text by throwing.
    EXPECT_THROW(StringExtensions::NumberParse("two"), std::invalid_argument);
}

TEST_F(StringExtensionsTest, JsonChecks) {
    // Starts non-empty to show that a successful check clears the text left by an earlier one.
    std::string error = "stale";
    EXPECT_TRUE(StringExtensions::ValidateJSON(std::string(R"( {"a":[1,2]} )"), error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(StringExtensions::ValidateJSON(std::string("   "), error));
    // A bare number is valid JSON by the standard, but this check rejects it.
    EXPECT_FALSE(StringExtensions::ValidateJSON(std::string("42"), error));
    EXPECT_EQ(error, "Invalid JSON!");
    EXPECT_FALSE(StringExtensions::ValidateJSON(std::string("{\"a\":}"), error));
    EXPECT_FALSE(error.empty());
    // Three of the four calls failed, yet only one crash line exists: a rejection is not always
    // logged.
    ASSERT_EQ(errors_.size(), 1u);
    // Compares the start only, because the rest is the text of the exception.
    EXPECT_EQ(errors_[0].rfind(": [ValidateJSON] exception: ", 0), 0u) << errors_[0];
    // Members keep their input order, b before a, and nesting indents by two spaces.
    EXPECT_EQ(StringExtensions::JSONPrettify(R"({"b":1,"a":[2]})"), "{\n  \"b\": 1,\n  \"a\": [\n    2\n  ]\n}");
    EXPECT_ANY_THROW(StringExtensions::JSONPrettify("{"));
}

}  // namespace
}  // namespace framework
