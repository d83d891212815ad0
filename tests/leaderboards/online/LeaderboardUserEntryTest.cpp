// Reading and writing a board entry's player record.

#include "leaderboards/online/LeaderboardUserEntry.h"

#include <gtest/gtest.h>

#include "framework/runtime/LogCapture.h"

namespace leaderboards {
namespace {

using Dictionary = LeaderboardUserEntry::Dictionary;

// Checks how a board entry turns its player record into a map of texts and back, and which JSON
// shapes are accepted as an entry. Failed conversions are observed through the crash log, where
// ConversionErrors counts the lines holding the fixed message prefix. A LogCapture is created
// before the entry it watches, so each count belongs to one case alone.
int ConversionErrors(const framework::testing::LogCapture& log) {
    int n = 0;
    for (const auto& l : log.crash) n += l.find("Error converting user data to dictionary -> data: ") != std::string::npos;
    return n;
}

TEST(LeaderboardUserEntryTest, RecordsBecomeMapsOfTexts) {
    struct Case {
        const char* name;
        engine::Json::Value data;
        Dictionary expected;
        int errors;
    };
    const Case cases[] = {
        {"json text", R"({"username":"Ann","avatarId":"avatar_3"})", {{"username", "Ann"}, {"avatarId", "avatar_3"}}, 0},
        {"object", engine::Json::Value{{"username", "Bo"}, {"level", 12}}, {{"username", "Bo"}, {"level", "12"}}, 0},
        {"empty text", "", {}, 0},
        {"absent", nullptr, {}, 0},
        {"not json", "username=Ann", {}, 1},
        {"json array", "[1,2]", {}, 1},
        {"nested", engine::Json::Value{{"username", {{"first", "A"}}}}, {}, 1},
    };
    for (const Case& c : cases) {
        framework::testing::LogCapture log;
        LeaderboardUserEntry entry(1, "u", "5", c.data);
        EXPECT_EQ(entry.DataAsDictionary(), c.expected) << c.name;
        // The second read is deliberate: "username=Ann" expects 1 error after two reads, so a
        // failed conversion must not be reported again on the next read.
        EXPECT_EQ(entry.DataAsDictionary(), c.expected) << c.name;
        EXPECT_EQ(ConversionErrors(log), c.errors) << c.name;
    }
}

TEST(LeaderboardUserEntryTest, AFailedReadNamesTheDataAndTheReason) {
    framework::testing::LogCapture log;
    LeaderboardUserEntry entry(1, "u", "5", "oops");
    entry.DataAsDictionary();
    ASSERT_EQ(log.crash.size(), 1u);
    EXPECT_NE(log.crash[0].find("data: oops \n errorMessage: "), std::string::npos) << log.crash[0];
    EXPECT_NE(log.crash[0].find(" \n stackTrace: "), std::string::npos) << log.crash[0];
}

TEST(LeaderboardUserEntryTest, WritingKeepsTheMapAndTheJsonText) {
    LeaderboardUserEntry entry(1, "u", "5", nullptr);
    entry.SetDataAsDictionary({{"username", "Cy"}, {"country", "FR"}});
    // The text is compared exactly: country comes before username although it was given second,
    // and there are no spaces. A change in key order or spacing breaks this.
    EXPECT_EQ(entry.data, R"({"country":"FR","username":"Cy"})");
    LeaderboardUserEntry reread(1, "u", "5", entry.data);
    EXPECT_EQ(reread.DataAsDictionary(), entry.DataAsDictionary());
}

TEST(LeaderboardUserEntryTest, EntriesOfTheWrongShapeAreRefused) {
    struct Case {
        const char* json;
        bool ok;
    };
    // A rank must be a whole number that fits its field: 4294967296 is 2^32, one more than 32
    // unsigned bits hold. Data may be missing or null, but not a number.
    const Case cases[] = {
        {R"({"rank":1,"user":"u","score":"5"})", true},
        {R"({"rank":1,"user":"u","score":"5","data":null})", true},
        {R"({"rank":1.5,"user":"u","score":"5"})", false},
        {R"({"rank":4294967296,"user":"u","score":"5"})", false},
        {R"({"rank":1,"user":7,"score":"5"})", false},
        {R"({"rank":1,"user":"u","score":5})", false},
        {R"({"rank":1,"user":"u","score":"5","data":3})", false},
        {R"([1])", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto entry = LeaderboardUserEntry::FromJson(engine::Json::Parse(c.json).value, error);
        EXPECT_EQ(entry.has_value(), c.ok) << c.json;
        // The error text is empty exactly when an entry came back, so the two results must never
        // disagree.
        EXPECT_EQ(error.empty(), c.ok) << c.json;
    }
}

}  // namespace
}  // namespace leaderboards
