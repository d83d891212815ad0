// What each board-call validator accepts and the bodies it builds.

#include <gtest/gtest.h>

#include "leaderboards/online/CountPlayersDataValidator.h"
#include "leaderboards/online/GetPlayerStatsDataValidator.h"
#include "leaderboards/online/GetPlayersByRankDataValidator.h"
#include "leaderboards/online/GivePointsDataValidator.h"
#include "leaderboards/online/SetPointsDataValidator.h"

namespace leaderboards {
namespace {

using Text = std::optional<std::string>;

// Letters and digits outside ASCII pass, so an id is not held to A-Z, a-z and 0-9, while a space,
// hyphen or underscore fails. The two runs of 'a' fix the length limit: 64 is accepted, 65 is not.
// The byte FF can't occur in UTF-8, so that row shows malformed text being refused.
TEST(DataValidatorsTest, PlayerIds) {
    const std::pair<Text, bool> cases[] = {
        {"abc123", true},          {"Ünïcødé7", true},         {"玩家一", true},          {"٣٤", true},
        {std::string(64, 'a'), true}, {std::string(65, 'a'), false}, {"a b", false},        {"a-b", false},
        {"a_b", false},            {"", false},                {std::nullopt, false},     {"a\xff", false},
    };
    for (const auto& [player, valid] : cases)
        EXPECT_EQ(AbstractDataValidator::IsValidPlayer(player), valid) << player.value_or("<none>");
}

TEST(DataValidatorsTest, Countries) {
    // An empty country is valid but a missing one is not, so the two must be kept apart. "ÉÜ" is
    // two characters but four bytes in UTF-8, which shows that the length is counted in
    // characters.
    const std::pair<Text, bool> cases[] = {
        {"", true}, {"FR", true}, {"ÉÜ", true}, {"F", false}, {"FRA", false}, {std::nullopt, false},
    };
    for (const auto& [country, valid] : cases)
        EXPECT_EQ(AbstractDataValidator::IsValidCountry(country), valid) << country.value_or("<none>");
}

TEST(DataValidatorsTest, GivePoints) {
    // Zero is the lowest score accepted. Each of the three lines below spoils one argument of this
    // valid call, so a failure points at one check.
    EXPECT_TRUE(GivePointsDataValidator("abc1", "", 0, KeyType::Day).IsValid());
    EXPECT_FALSE(GivePointsDataValidator("abc1", "", -1, KeyType::Day).IsValid());
    EXPECT_FALSE(GivePointsDataValidator("ab c1", "", 0, KeyType::Day).IsValid());
    EXPECT_FALSE(GivePointsDataValidator("abc1", "FRA", 0, KeyType::Day).IsValid());
    // The dump is compared as text, so the order of the members counts as well as their values.
    // The player id is not part of the body; the request puts it in the path.
    EXPECT_EQ(engine::Json::Dump(GivePointsDataValidator("abc1", "FR", 7, KeyType::AllTime).GetData()),
              R"({"key":"AllTime","country":"FR","score":7})");
}

TEST(DataValidatorsTest, SetPoints) {
    // Points are text here and must be plain ASCII digits: "١٢" fails although such digits are
    // fine in a player id. Leading zeros are accepted.
    const std::pair<Text, bool> cases[] = {
        {"000123", true}, {"0", true}, {"1.5", false}, {"-3", false}, {"", false}, {std::nullopt, false}, {"١٢", false},
    };
    for (const auto& [points, valid] : cases)
        EXPECT_EQ(SetPointsDataValidator("p1", "FR", points, KeyType::Week).IsValid(), valid) << points.value_or("<none>");
    // The score goes out as the string it came in as, so "0042" is not shortened to 42.
    EXPECT_EQ(engine::Json::Dump(SetPointsDataValidator("p1", "FR", "0042", KeyType::Week).GetData()),
              R"({"key":"Week","country":"FR","score":"0042"})");
}

// An empty minimum and a missing one give the same body, without a "min" member.
TEST(DataValidatorsTest, CountPlayersSendsMinOnlyWhenGiven) {
    EXPECT_EQ(engine::Json::Dump(CountPlayersDataValidator("FR", KeyType::Month, "").GetData()),
              R"({"key":"Month","country":"FR"})");
    EXPECT_EQ(engine::Json::Dump(CountPlayersDataValidator("FR", KeyType::Month, std::nullopt).GetData()),
              R"({"key":"Month","country":"FR"})");
    EXPECT_EQ(engine::Json::Dump(CountPlayersDataValidator("FR", KeyType::Month, "100").GetData()),
              R"({"key":"Month","country":"FR","min":"100"})");
    EXPECT_TRUE(CountPlayersDataValidator("", KeyType::Month, "").IsValid());
    EXPECT_FALSE(CountPlayersDataValidator("FRA", KeyType::Month, "").IsValid());
}

TEST(DataValidatorsTest, RankRange) {
    // The bounds may be equal, but a minimum above the maximum is refused, as 5 to 4 shows below.
    EXPECT_TRUE(GetPlayersByRankDataValidator(5, 5, KeyType::Day, "").IsValid());
    EXPECT_TRUE(GetPlayersByRankDataValidator(0, 800, KeyType::Day, "").IsValid());
    EXPECT_FALSE(GetPlayersByRankDataValidator(5, 4, KeyType::Day, "").IsValid());
    EXPECT_FALSE(GetPlayersByRankDataValidator(0, 800, KeyType::Day, "F").IsValid());
    // The bounds are JSON numbers and come before the country, unlike the quoted "min" of the
    // player count.
    EXPECT_EQ(engine::Json::Dump(GetPlayersByRankDataValidator(800, 1600, KeyType::Year, "DE").GetData()),
              R"({"key":"Year","min":800,"max":1600,"country":"DE"})");
}

TEST(DataValidatorsTest, PlayerStats) {
    EXPECT_TRUE(GetPlayerStatsDataValidator("p1", "", KeyType::Day).IsValid());
    EXPECT_FALSE(GetPlayerStatsDataValidator("p 1", "", KeyType::Day).IsValid());
    // A missing country fails here too, while the empty one two lines up passes.
    EXPECT_FALSE(GetPlayerStatsDataValidator("p1", std::nullopt, KeyType::Day).IsValid());
    EXPECT_EQ(engine::Json::Dump(GetPlayerStatsDataValidator("p1", "GB", KeyType::Day).GetData()),
              R"({"key":"Day","country":"GB"})");
}

}  // namespace
}  // namespace leaderboards
