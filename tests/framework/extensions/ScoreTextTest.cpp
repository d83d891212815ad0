/*
 * Checks the texts made from very large scores: the suffix table, the 12-character report text and
 * the two on-screen forms. A report text is 100 plus the number of dropped three-digit groups,
 * followed by nine digits padded with zeros. The decoder takes its suffix from that group count,
 * so a shifted table would change how a report reads.
 */
#include <gtest/gtest.h>

#include "framework/extensions/BigIntegerExtensions.h"
#include "framework/extensions/ScoreHelper.h"

namespace framework {
namespace {

// Dereferences the parse result unchecked, so digits has to be a valid decimal number.
BigInteger Big(const char* digits) { return *BigInteger::FromDecimal(digits); }

TEST(ScoreText, SuffixTable) {
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(0), "");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(1), "K");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(3), "B");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(4), "a");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(14), "k");
    // Letter suffixes run from a at 4 to z at 29. The one at 15 is a capital L, and lookup is
    // case-sensitive, so l gives -1.
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(15), "L");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(16), "m");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(29), "z");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(30), "infinity");
    EXPECT_EQ(ScoreHelper::GetSuffixForIndex(-1), "infinity");
    EXPECT_EQ(ScoreHelper::GetIndexForSuffix("L"), 15);
    EXPECT_EQ(ScoreHelper::GetIndexForSuffix("l"), -1);
    EXPECT_EQ(ScoreHelper::GetIndexForSuffix(""), 0);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(ScoreHelper::GetIndexForSuffix(ScoreHelper::GetSuffixForIndex(i)), i);
}

TEST(ScoreText, ReportTextRoundTrip) {
    const engine::Culture en = *engine::Culture::FromName("en-US");
    struct Case {
        const char* score;
        const char* report;
        const char* display;
    };
    // 1234567890123 has five groups; the last two are dropped, giving 100 + 2 = 102 and 1234567
    // padded to 001234567. Digits are cut, not rounded. With no group dropped the suffix is empty,
    // but the space before it stays.
    const Case cases[] = {
        {"987654321", "100987654321", "987,654,321 "},
        {"1234567890123", "102001234567", "1,234,567 M"},
        {"1234567890", "101001234567", "1,234,567 K"},
        {"0", "100000000000", "0 "},
    };
    for (const Case& c : cases) {
        const std::string report = BigIntegerExtensions::FormatValueForScoreReport(Big(c.score));
        EXPECT_EQ(report, c.report) << c.score;
        EXPECT_EQ(ScoreHelper::DecodeLeaderboardScore(report, en), c.display) << c.score;
    }
    // Past the suffix table the group is kept and reads back as "infinity".
    const std::string beyond = BigIntegerExtensions::FormatValueForScoreReport(Big(std::string(99, '9').c_str()));
    EXPECT_EQ(beyond, "130999999999");
    EXPECT_EQ(ScoreHelper::DecodeLeaderboardScore(beyond, en), "999,999,999 infinity");

    // A text that is not 12 characters long comes back unchanged, while 12 letters decode as zero.
    EXPECT_EQ(ScoreHelper::DecodeLeaderboardScore("10100123456", en), "10100123456");
    EXPECT_EQ(ScoreHelper::DecodeLeaderboardScore("1010012345678", en), "1010012345678");
    EXPECT_EQ(ScoreHelper::DecodeLeaderboardScore("abcdefghijkl", en), "0 ");
}

TEST(ScoreText, DisplayTexts) {
    const engine::Culture en = *engine::Culture::FromName("en-US");
    const engine::Culture de = *engine::Culture::FromName("de-DE");
    EXPECT_EQ(BigIntegerExtensions::FormatValueForScoreDisplay(Big("999999999"), en), "999,999,999");
    EXPECT_EQ(BigIntegerExtensions::FormatValueForScoreDisplay(Big("999999999"), de), "999.999.999");
    EXPECT_EQ(BigIntegerExtensions::FormatValueForScoreDisplay(Big("1234567890"), en), "1,234,567 K");
    EXPECT_EQ(BigIntegerExtensions::FormatValueForScoreDisplay(Big("123456789012"), en), "123,456,789 K");
    EXPECT_EQ(BigIntegerExtensions::FormatValueForScoreDisplay(Big("1234567890123"), en), "1,234,567 M");
    EXPECT_EQ(BigIntegerExtensions::FormatValueForScoreDisplay(Big("12"), en), "12");
    // The short form leaves 9999 whole but cuts 12345 to its leading group, 12K. 91 digits drop 30
    // groups, one past the table, so the word stands without a number.
    EXPECT_EQ(BigIntegerExtensions::FormattedValue(Big("9999")), "9999");
    EXPECT_EQ(BigIntegerExtensions::FormattedValue(Big("12345")), "12K");
    EXPECT_EQ(BigIntegerExtensions::FormattedValue(Big("123456789")), "123M");
    EXPECT_EQ(BigIntegerExtensions::FormattedValue(Big(std::string(91, '1').c_str())), "infinity");
}

}  // namespace
}  // namespace framework
