/*
 * Pins the stored text of each variable kind and what comes back from odd, empty or missing text.
 * Numbers and bools fall back to zero or false and plain dictionaries to an empty one, while
 * dates, colours and malformed dictionaries of lists throw. Many cases send Serialize's text back
 * through Deserialize to show what survives. Some switch the device culture first: the stored form
 * must not follow it, and DeserializeLegacy is the reader that tries the current culture before
 * the invariant one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/io/Culture.h"
#include "framework/variables/CustomSerializer_BigInteger.h"
#include "framework/variables/CustomSerializer_Bool.h"
#include "framework/variables/CustomSerializer_Color.h"
#include "framework/variables/CustomSerializer_DateTime.h"
#include "framework/variables/CustomSerializer_Dictionary.h"
#include "framework/variables/CustomSerializer_DictionaryCollection.h"
#include "framework/variables/CustomSerializer_Double.h"
#include "framework/variables/CustomSerializer_Float.h"
#include "framework/variables/CustomSerializer_GuardedBigInteger.h"
#include "framework/variables/CustomSerializer_GuardedInt.h"
#include "framework/variables/CustomSerializer_Int.h"
#include "framework/variables/CustomSerializer_IntArray.h"
#include "framework/variables/CustomSerializer_JSON.h"
#include "framework/variables/CustomSerializer_JSON_Full.h"
#include "framework/variables/CustomSerializer_ListString.h"
#include "framework/variables/CustomSerializer_Long.h"
#include "framework/variables/CustomSerializer_String.h"
#include "framework/variables/CustomSerializer_StringArray.h"

// Pt_BR holds the underscore that the dictionary-of-lists form puts between key and list, so it
// forces the escape to be used.
enum class TestLanguage { Unknown = 0, English = 10, German = 14, Pt_BR = 40 };

// Name table used to write enum keys as text and read them back; a name not listed, such as
// "Klingon", is no valid key. The specialisation must come before the first use of a serialiser
// with TestLanguage. The array size is spelled out, so a new enumerator needs both an entry and a
// higher count.
template <>
struct framework::EnumMembers<TestLanguage> {
    static constexpr std::array<std::pair<TestLanguage, std::string_view>, 4> list{{
        {TestLanguage::Unknown, "Unknown"},
        {TestLanguage::English, "English"},
        {TestLanguage::German, "German"},
        {TestLanguage::Pt_BR, "Pt_BR"},
    }};
};

namespace framework {
namespace {

// Keeps the device culture from leaking between tests.
class SerializerTest : public ::testing::Test {
protected:
    // Done here and not at the end of a test because TearDown also runs after a failed ASSERT has
    // left the test early.
    void TearDown() override { engine::Culture::SetCurrent(engine::Culture::Invariant()); }
};

// The base kind ignores its input both ways, so 42 writes as an empty text and "17" reads as 0. A
// kind that forgets to override a method would lose its values without an error.
TEST_F(SerializerTest, BaseWritesEmptyAndReadsDefault) {
    CustomSerializer<int> base;
    EXPECT_EQ(base.Serialize(42), "");
    EXPECT_EQ(base.Deserialize("17"), 0);
    EXPECT_EQ(base.Deserialize(std::nullopt), 0);
}

TEST_F(SerializerTest, IntegerKinds) {
    struct Case {
        StoredText text;
        int value;
    };
    // Spaces around the number and a leading sign are accepted, but one bad character voids the
    // whole text: "12a" gives 0, not 12. 2147483648 is one above the largest int and gives 0
    // instead of wrapping, while -2147483648 is the lowest int and still reads.
    const Case reads[] = {{"42", 42},      {" -7 ", -7},  {"+3", 3},  {"12a", 0},        {"1,000", 0},
                          {"", 0},          {std::nullopt, 0},       {"2147483648", 0}, {"-2147483648", INT32_MIN}};
    CustomSerializer_Int ints;
    CustomSerializer_GuardedInt guarded;
    for (const Case& c : reads) {
        EXPECT_EQ(ints.Deserialize(c.text), c.value) << c.text.value_or("<missing>");
        EXPECT_EQ(guarded.Deserialize(c.text), c.value) << c.text.value_or("<missing>");
    }
    for (int v : {0, 1, -1, 123456789, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(ints.Deserialize(ints.Serialize(v)), v);
        // Both kinds write the same text, so a variable can move between the plain and the guarded
        // kind and still read its old value.
        EXPECT_EQ(guarded.Serialize(v), ints.Serialize(v));
    }
    EXPECT_EQ(ints.Serialize(-1234567), "-1234567");  // no groups

    CustomSerializer_Long longs;
    // 1LL << 40 is 1099511627776, so a detour through a 32-bit integer would lose it.
    for (long long v : std::initializer_list<long long>{0, -5, 1LL << 40, INT64_MAX, INT64_MIN}) EXPECT_EQ(longs.Deserialize(longs.Serialize(v)), v);
    EXPECT_EQ(longs.Deserialize("x"), 0);
}

TEST_F(SerializerTest, BigIntegerKinds) {
    CustomSerializer_BigInteger big;
    CustomSerializer_GuardedBigInteger guarded;
    // Far beyond 64 bits, so the digits survive only if no machine integer is involved on the way.
    const std::string huge = "-123456789012345678901234567890123456789";
    EXPECT_EQ(big.Serialize(*BigInteger::FromDecimal(huge)), huge);
    EXPECT_EQ(big.Deserialize(huge).ToString(), huge);
    EXPECT_EQ(guarded.Deserialize(" 99999999999999999999 ").ToString(), "99999999999999999999");
    // Exponents are not read: the text counts as invalid and gives 0, not 100000.
    EXPECT_EQ(big.Deserialize("1e5").ToString(), "0");
    EXPECT_EQ(big.Deserialize(std::nullopt).ToString(), "0");
}

TEST_F(SerializerTest, FloatKindsAreCultureNeutral) {
    CustomSerializer_Float floats;
    CustomSerializer_Double doubles;
    // German writes the decimal mark as a comma, so a serialiser that followed the device would
    // write "1,5" below.
    ASSERT_TRUE(engine::Culture::SetCurrent("de-DE"));
    // A German device still writes and reads the stored form with a point.
    EXPECT_EQ(floats.Serialize(1.5f), "1.5");
    EXPECT_FLOAT_EQ(floats.Deserialize("1.5"), 1.5f);
    EXPECT_EQ(floats.Serialize(1e20f), "1E+20");
    EXPECT_EQ(floats.Serialize(0.1f), "0.1");
    // Floats accept group commas, whereas the integer kinds turn "1,000" into 0.
    EXPECT_FLOAT_EQ(floats.Deserialize("1,234.5"), 1234.5f);
    EXPECT_FLOAT_EQ(floats.Deserialize("abc"), 0.f);
    EXPECT_EQ(doubles.Serialize(0.1), "0.1");
    // Fifteen significant digits are written, so 1/3 does not come back bit for bit. The same
    // limit is what lets 0.1 appear as "0.1" without trailing noise.
    EXPECT_EQ(doubles.Serialize(1.0 / 3.0), "0.333333333333333");
    EXPECT_DOUBLE_EQ(doubles.Deserialize("-2.5E-3"), -0.0025);
    // NaN is unequal even to itself, so this round trip needs isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(floats.Deserialize(floats.Serialize(NAN))));
    EXPECT_EQ(floats.Deserialize(floats.Serialize(-INFINITY)), -INFINITY);
}

// The invariant reading is tried only when the current culture rejects the text. A text both
// accept therefore takes the device's meaning, so a stored "2.5" passed to the legacy reader on a
// German device would come back as 25.
TEST_F(SerializerTest, LegacyNumbersReadInTheCurrentCultureFirst) {
    CustomSerializer_Float floats;
    CustomSerializer_Int ints;
    ASSERT_TRUE(engine::Culture::SetCurrent("de-DE"));
    EXPECT_FLOAT_EQ(floats.DeserializeLegacy("1,5"), 1.5f);   // written by an older build on this device
    EXPECT_FLOAT_EQ(floats.Deserialize("1,5"), 15.f);         // the stored form groups with ","
    EXPECT_FLOAT_EQ(floats.DeserializeLegacy("2.5"), 25.f);     // German first: "." groups
    // In German the comma starts the decimals, and a "." for groups cannot follow it; the text is
    // refused there and falls through to the invariant reading.
    EXPECT_FLOAT_EQ(floats.DeserializeLegacy("1,234.5"), 1234.5f);  // not German: the invariant reading
    EXPECT_EQ(ints.DeserializeLegacy("12"), 12);
    ASSERT_TRUE(engine::Culture::SetCurrent("en-US"));
    EXPECT_FLOAT_EQ(floats.DeserializeLegacy("1.5"), 1.5f);
}

TEST_F(SerializerTest, BoolSpellings) {
    CustomSerializer_Bool bools;
    EXPECT_EQ(bools.Serialize(true), "True");
    EXPECT_EQ(bools.Serialize(false), "False");
    struct Case {
        StoredText text;
        bool value;
    };
    // Case and surrounding spaces do not matter, but "1" and "yes" are not spellings of true. Bad
    // text gives no error, so it cannot be told from a stored false.
    const Case cases[] = {{"True", true}, {"true", true}, {"TRUE", true}, {" False ", false},
                          {"yes", false}, {"1", false},   {"", false},    {std::nullopt, false}};
    for (const Case& c : cases) EXPECT_EQ(bools.Deserialize(c.text), c.value) << c.text.value_or("<missing>");
}

// Nothing is trimmed or escaped. A missing text reads as an empty one, so a caller that needs the
// difference has to look at the optional itself.
TEST_F(SerializerTest, StringKeepsTextAsIs) {
    CustomSerializer_String strings;
    EXPECT_EQ(strings.Serialize("a,b;c"), "a,b;c");
    EXPECT_EQ(strings.Deserialize(" x "), " x ");
    EXPECT_EQ(strings.Deserialize(std::nullopt), "");
}

TEST_F(SerializerTest, DatesUseTheInvariantGeneralForm) {
    CustomSerializer_DateTime dates;
    ASSERT_TRUE(engine::Culture::SetCurrent("fr-FR"));
    const engine::DateTime d(2020, 3, 18, 12, 12, 12);
    // The extra 0.75 seconds are cut off, not rounded up to 13, so a date with a fraction does not
    // survive a round trip unchanged.
    EXPECT_EQ(dates.Serialize(d.AddSeconds(0.75)), "03/18/2020 12:12:12");
    EXPECT_EQ(dates.Deserialize("03/18/2020 12:12:12"), d);
    EXPECT_EQ(dates.Deserialize(dates.Serialize(engine::DateTime::MinValue())), engine::DateTime::MinValue());
    // Normal order on a French device, but the stored form puts the month first and there is no
    // month 18. The current culture is not consulted here.
    EXPECT_THROW(dates.Deserialize("18/03/2020 12:12:12"), std::invalid_argument);
    EXPECT_THROW(dates.Deserialize("soon"), std::invalid_argument);
    // Dates have no fallback value: a missing text throws just like an unreadable one.
    EXPECT_THROW(dates.Deserialize(std::nullopt), std::invalid_argument);
    // An older build on this French device wrote its own general form.
    const std::string french = engine::Culture::Current().FormatDate(d);
    EXPECT_EQ(dates.DeserializeLegacy(french), d);
    // Read day first, this would need month 18, so the French attempt fails and the invariant form
    // is used.
    EXPECT_EQ(dates.DeserializeLegacy("03/18/2020 12:12:12"), d);
}

TEST_F(SerializerTest, ColourHexForm) {
    CustomSerializer_Color colours;
    // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5, then 127, which is 7F. The
    // alpha of 0.2 is not written at all.
    EXPECT_EQ(colours.Serialize({1.f, 0.5f, 0.f, 0.2f}), "#FF7F00");
    // Channels are clamped first, so 2 becomes FF and -1 becomes 00; 0.999 gives 254.7, cut to
    // 254, which is FE.
    EXPECT_EQ(colours.Serialize({2.f, -1.f, 0.999f, 1.f}), "#FF00FE");
    const engine::Color c = colours.Deserialize("#FF7F00");
    EXPECT_FLOAT_EQ(c.r, 1.f);
    EXPECT_FLOAT_EQ(c.g, 127.f / 255.f);
    EXPECT_FLOAT_EQ(c.b, 0.f);
    // Six digits carry no alpha and read as opaque, so a translucent colour comes back with alpha
    // 1 after a round trip.
    EXPECT_FLOAT_EQ(c.a, 1.f);
    // With eight digits the last pair is alpha: 80 is 128. Lower case and a repeated "#" are
    // accepted.
    EXPECT_FLOAT_EQ(colours.Deserialize("##ff7f0080").a, 128.f / 255.f);
    // Only the digit count or a non-hex letter is wrong here: none, five, seven and ten digits,
    // and a G.
    for (const char* bad : {"", "#FF7F0", "#FF7F00A", "#GG0000", "#FF7F00FF00"})
        EXPECT_THROW(colours.Deserialize(bad), std::invalid_argument) << bad;
    EXPECT_THROW(colours.Deserialize(std::nullopt), std::invalid_argument);
}

TEST_F(SerializerTest, IntArrayForm) {
    CustomSerializer_IntArray arrays;
    // Each element is followed by a comma, the last one included, so the reader must not take the
    // end as one more element.
    EXPECT_EQ(arrays.Serialize({1, 2, 3}), "1,2,3,");
    EXPECT_EQ(arrays.Serialize({}), "");
    struct Case {
        StoredText text;
        std::vector<int> value;
    };
    // Empty pieces are skipped, but an unreadable piece stays as 0, so "1,,x" gives two elements.
    // Brackets and spaces are accepted as well, which lets a JSON list of ints be read.
    const Case cases[] = {
        {"1,2,3,", {1, 2, 3}},   {"[1, 2, 3]", {1, 2, 3}}, {"1,,x", {1, 0}}, {"", {}},
        {std::nullopt, {}},      {"[]", {}},               {",,", {}},        {"-4,", {-4}},
    };
    for (const Case& c : cases) EXPECT_EQ(arrays.Deserialize(c.text), c.value) << c.text.value_or("<missing>");
}

TEST_F(SerializerTest, TextArrayAndListForms) {
    CustomSerializer_StringArray arrays;
    CustomSerializer_ListString lists;
    // A comma inside an element is written as "###" so that splitting at commas stays possible. An
    // empty element leaves nothing between two commas and is dropped on reading: three elements go
    // in, two come back, and "c" moves from index 2 to 1.
    EXPECT_EQ(arrays.Serialize({"a,b", "", "c"}), "a###b,,c,");
    EXPECT_EQ(arrays.Deserialize(arrays.Serialize({"a,b", "", "c"})), (std::vector<std::string>{"a,b", "c"}));
    EXPECT_EQ(arrays.Deserialize(std::nullopt), std::vector<std::string>{});
    // The list kind has no such escape, so one text with a comma comes back as two.
    EXPECT_EQ(lists.Serialize({"a,b"}), "a,b,");
    EXPECT_EQ(lists.Deserialize(lists.Serialize({"a,b"})), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lists.Deserialize(""), std::vector<std::string>{});
}

TEST_F(SerializerTest, PlainDictionaryAsJsonObject) {
    CustomSerializer_Dictionary<int, int> intInt;
    OrderedDictionary<int, int> d{{5, 1}, {2, 7}};
    EXPECT_EQ(intInt.Serialize(d), R"({"5":1,"2":7})");
    EXPECT_EQ(intInt.Deserialize(intInt.Serialize(d)), d);

    CustomSerializer_Dictionary<TestLanguage, bool> langBool;
    OrderedDictionary<TestLanguage, bool> l{{TestLanguage::German, true}, {TestLanguage::English, false}};
    // Enum keys are stored by name, not by number, so changing a number is harmless to stored text
    // while renaming an enumerator is not.
    EXPECT_EQ(langBool.Serialize(l), R"({"German":true,"English":false})");
    EXPECT_EQ(langBool.Deserialize(langBool.Serialize(l)), l);

    CustomSerializer_Dictionary<std::string, std::string> strings;
    // The quote in the key would end the JSON string early if it were not escaped.
    OrderedDictionary<std::string, std::string> s{{"k\"1", "v,1"}};
    EXPECT_EQ(strings.Deserialize(strings.Serialize(s)), s);

    // One bad entry empties the whole dictionary. 4.5 is refused instead of cut to 4, and
    // 2147483648 and -2147483649 lie just one step outside the int range.
    for (StoredText bad : {StoredText{}, StoredText{""}, StoredText{"{"}, StoredText{"[1]"}, StoredText{R"({"x":1})"},
                           StoredText{R"({"1":"text"})"},
                           // Numbers an int cannot hold: converting them unchecked is undefined.
                           StoredText{R"({"0":5e80})"}, StoredText{R"({"0":-5e80})"}, StoredText{R"({"0":4.5})"},
                           StoredText{R"({"0":2147483648})"}, StoredText{R"({"0":-2147483649})"},
                           StoredText{R"({"0":18446744073709551615})"}}) {
        EXPECT_TRUE(intInt.Deserialize(bad).empty()) << bad.value_or("<missing>");
    }
    EXPECT_EQ(intInt.Deserialize(R"({"0":4.0,"1":-2147483648})"), (OrderedDictionary<int, int>{{0, 4}, {1, std::numeric_limits<int>::min()}}))
        << "whole numbers in range still read";
    // An unknown enum name gives an empty dictionary here, while the dictionary-of-lists kind
    // throws for it.
    EXPECT_TRUE(langBool.Deserialize(R"({"Klingon":true})").empty());
}

TEST_F(SerializerTest, DictionaryOfListsForm) {
    CustomSerializer_DictionaryCollection<TestLanguage, int> ints;
    OrderedDictionary<TestLanguage, std::vector<int>> one{{TestLanguage::English, {1, 2}}};
    // An entry is the key, an underscore and a JSON list; entries are joined by ";" with none at
    // the end, though the reader accepts one there.
    EXPECT_EQ(ints.Serialize(one), "English_[1,2]");
    OrderedDictionary<TestLanguage, std::vector<int>> two{{TestLanguage::English, {1, 2}}, {TestLanguage::German, {}}};
    EXPECT_EQ(ints.Serialize(two), "English_[1,2];German_[]");
    EXPECT_EQ(ints.Deserialize("English_[1,2];German_[]"), two);
    EXPECT_EQ(ints.Deserialize("English_[1,2];German_[];"), two);
    // An entry is split at its underscores and only the first two pieces count, which is why a raw
    // underscore in a key or text would cut off data.
    EXPECT_EQ(ints.Deserialize("English_[1,2]_ignored"), one);
    EXPECT_TRUE(ints.Deserialize("").empty());
    EXPECT_TRUE(ints.Deserialize(std::nullopt).empty());

    // An underscore inside a key or a text travels as U+2194.
    CustomSerializer_DictionaryCollection<TestLanguage, std::string> texts;
    OrderedDictionary<TestLanguage, std::vector<std::string>> t{{TestLanguage::Pt_BR, {"a_b", "c"}}};
    EXPECT_EQ(texts.Serialize(t), "Pt\u2194BR_[\"a\u2194b\",\"c\"]");
    EXPECT_EQ(texts.Deserialize(texts.Serialize(t)), t);
    // Texts holding the entry separator or the arrow itself survive too.
    OrderedDictionary<TestLanguage, std::vector<std::string>> awkward{{TestLanguage::English, {"x;y", "l\u2194r"}},
                                                                      {TestLanguage::German, {"z"}}};
    EXPECT_EQ(texts.Deserialize(texts.Serialize(awkward)), awkward);

    // A repeated key is an error, so neither list silently wins. A name outside the enum and an
    // entry without a list part throw the same type.
    EXPECT_THROW(ints.Deserialize("English_[1];English_[2]"), std::invalid_argument);
    EXPECT_THROW(ints.Deserialize("Klingon_[1]"), std::invalid_argument);
    EXPECT_THROW(ints.Deserialize("English"), std::invalid_argument);
    // The unfinished list is broken JSON, so the test leaves the exception type open.
    EXPECT_ANY_THROW(ints.Deserialize("English_[1,"));
    // The fraction 0.5 is reported as out of range too, but 1.0 below is a whole number and reads
    // as 1.
    for (const char* bad : {"English_[5e80]", "English_[1,-5e80]", "English_[0.5]", "English_[2147483648]"})
        EXPECT_THROW(ints.Deserialize(bad), std::out_of_range) << bad;
    EXPECT_EQ(ints.Deserialize("English_[1.0,2]"), one);
}

// The defaults are deliberately not zero or empty, so a member kept at its default can be told
// from one that was wiped.
struct Settings {
    int level = 3;
    std::string name = "none";
    std::vector<int> bottles{4, 4};
    bool sound = true;
};
// The WITH_DEFAULT form takes absent members from a default record; the plain macro would throw
// for them. A member left out of this list is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, level, name, bottles, sound)

TEST_F(SerializerTest, RecordsAsJson) {
    CustomSerializer_JSON<Settings> json;
    CustomSerializer_JSON_Full<Settings> full;
    auto s = std::make_shared<Settings>();
    s->level = 12;
    s->name = "Ann";
    for (const CustomSerializer<std::shared_ptr<Settings>>* kind :
         std::initializer_list<const CustomSerializer<std::shared_ptr<Settings>>*>{&json, &full}) {
        const std::string text = kind->Serialize(s);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        auto back = kind->Deserialize(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->level, 12);
        EXPECT_EQ(back->name, "Ann");
        // Members absent from the text keep their defaults.
        auto partial = kind->Deserialize(R"({"name":"Bo","unknown":1})");
        ASSERT_TRUE(partial);
        EXPECT_EQ(partial->name, "Bo");
        EXPECT_EQ(partial->level, 3);
        EXPECT_EQ(partial->bottles, (std::vector<int>{4, 4}));
        EXPECT_TRUE(partial->sound);
        EXPECT_EQ(kind->Deserialize(std::nullopt), nullptr);
        // No text means no record, not a default one, so callers have to check the pointer before
        // use.
        EXPECT_EQ(kind->Deserialize(""), nullptr);
        EXPECT_ANY_THROW(kind->Deserialize("{not json"));
    }
    // The two kinds differ only for a null record in this test: an empty text against the JSON
    // word "null". Each one's reader turns its own form back into a null pointer.
    EXPECT_EQ(json.Serialize(nullptr), "");
    EXPECT_EQ(full.Serialize(nullptr), "null");
    EXPECT_EQ(full.Deserialize("null"), nullptr);
}

}  // namespace
}  // namespace framework
