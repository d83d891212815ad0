// The leaderboard configuration's load-time corrections and messages, the
// period names and the token.

#include "leaderboards/online/ZamrockGameConfig_Leaderboard.h"

#include <gtest/gtest.h>

#include "engine/core/EngineLog.h"
#include "framework/runtime/LogCapture.h"
#include "framework/storage/ZamrockUtility_Encryption.h"
#include "leaderboards/online/Badge.h"
#include "services/backend/EndpointsConfigVariable.h"

namespace leaderboards {
namespace {

using Config = ZamrockGameConfig_Leaderboard;

// Sets a configuration's public fields, calls Validate and reads the corrected values back through
// the accessors. Count gives the number of log lines that contain a message, so the tests check
// how often a correction was reported as well as its outcome. The tests for period names, the
// enciphered token and won badges do without the fixture and without Validate.
int Count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

class ConfigTest : public ::testing::Test {
protected:
    // Makes the framework log the engine's sink before each test, so that messages logged through
    // the engine can be captured as well.
    void SetUp() override { framework::Log::InstallAsEngineSink(); }
    framework::testing::LogCapture log;
    Config config;
};

TEST_F(ConfigTest, DefaultsPassUnchangedAndQuietly) {
    config.Validate();
    EXPECT_EQ(config.defaultKey, KeyType::Day);
    EXPECT_EQ(config.CachingAmount(), 800);
    EXPECT_EQ(config.MaxCachingSize(), 10000);
    EXPECT_EQ(config.RefreshDuration(), 600);
    EXPECT_EQ(config.UnknownCountryCode(), "XX");
    EXPECT_TRUE(config.UseRegion());
    EXPECT_TRUE(log.crash.empty());
    EXPECT_TRUE(log.console.empty());
}

TEST_F(ConfigTest, KeysAreCorrected) {
    config.defaultKey = KeyType::AllKeys;
    // Both 5s are dropped, each with its own message, and 0 stays as Day; hence two errors here
    // against one for the default key. Two bad values side by side also catch a removal loop that
    // skips the element after an erased one.
    config.availableKeys = {5, 5, 0};
    config.Validate();
    EXPECT_EQ(config.defaultKey, KeyType::AllTime);
    EXPECT_EQ(config.AvailableKeys(), std::vector<KeyType>{KeyType::Day});
    EXPECT_EQ(Count(log.crash, Config::DEFAULT_KEY_ERROR), 1);
    EXPECT_EQ(Count(log.crash, Config::ALL_KEYS_ERROR), 2);
}

TEST_F(ConfigTest, DuplicateBadgesKeepTheFirstOfEachRankAndPeriod) {
    Badge a("a"), b("b"), c("c"), month("month");
    for (Badge* badge : {&a, &b, &c}) badge->Set(1, KeyType::Week);
    month.Set(1, KeyType::Month);
    // a, b and c share rank 1 and Week, so b and c go with one message each. month has rank 1 too,
    // but another period, so it stays, and the remaining order is kept.
    config.badgesAvailable = {&a, &b, &month, &c};
    config.Validate();
    EXPECT_EQ(config.Badges(), (std::vector<Badge*>{&a, &month}));
    EXPECT_EQ(Count(log.crash, "Badges with identical rank and key (1 - Week) found. Removing one of them."), 2);
}

TEST_F(ConfigTest, UnknownCountryCodeIsOnlyWarnedAbout) {
    struct Case {
        const char* code;
        int warnings;
        int lengthErrors;
    };
    // The code itself is left alone in every case. Anything but XX brings the warning, and a
    // length other than two adds the length error: ZZ gives 1 and 0, Z gives 1 and 1.
    const Case cases[] = {{"XX", 0, 0}, {"ZZ", 1, 0}, {"Z", 1, 1}, {"ZZZ", 1, 1}};
    for (const Case& c : cases) {
        framework::testing::LogCapture caseLog;
        Config one;
        one.unknownCountryCode = c.code;
        one.Validate();
        EXPECT_EQ(one.UnknownCountryCode(), c.code);
        EXPECT_EQ(Count(caseLog.console, std::string("W|") + Config::COUNTRY_CODE_WARNING), c.warnings) << c.code;
        EXPECT_EQ(Count(caseLog.crash, Config::COUNTRY_CODE_LENGTH_ERROR), c.lengthErrors) << c.code;
    }
}

TEST_F(ConfigTest, CachingValuesAreCorrected) {
    struct Case {
        int amount, size, refresh;
        int wantAmount, wantSize, wantRefresh;
    };
    // The amount is capped at 950 before the size is raised to at least twice the amount: 1000
    // with 1500 ends as 950 with 1900, not 2000. 1599 is one short of 2 x 800 and becomes 1600. A
    // refresh of zero or less becomes 30.
    const Case cases[] = {
        {1000, 1500, 600, 950, 1900, 600},
        {950, 1900, 600, 950, 1900, 600},
        {800, 1599, 0, 800, 1600, 30},
        {800, 10000, -5, 800, 10000, 30},
    };
    for (const Case& c : cases) {
        framework::testing::LogCapture caseLog;
        Config one;
        one.cachingAmount = c.amount;
        one.maxCachingSize = c.size;
        one.refreshDuration = c.refresh;
        one.Validate();
        EXPECT_EQ(one.CachingAmount(), c.wantAmount) << c.amount;
        EXPECT_EQ(one.MaxCachingSize(), c.wantSize) << c.size;
        EXPECT_EQ(one.RefreshDuration(), c.wantRefresh) << c.refresh;
        // The comparison is the expected count, true being 1 and false 0: an amount of 1000 is
        // reported once, and 950, the limit itself, not at all.
        EXPECT_EQ(Count(caseLog.console, std::string("E|") + Config::CACHING_AMOUNT_ERROR), c.amount > 950);
        EXPECT_EQ(Count(caseLog.console, std::string("W|") + Config::MAX_CACHING_SIZE_WARNING),
                  c.wantSize != c.size);
        EXPECT_EQ(Count(caseLog.console, std::string("E|") + Config::REFRESH_DURATION_ERROR), c.refresh <= 0);
    }
}

TEST(LeaderboardKeyTest, NamesMatchExactly) {
    // AllKeys is also the answer for an unknown name, so the text "AllKeys" gives the same result
    // as a miss. Letter case and a trailing space both count.
    const std::pair<const char*, KeyType> cases[] = {
        {"Day", KeyType::Day},         {"Week", KeyType::Week},       {"Month", KeyType::Month},
        {"Year", KeyType::Year},       {"AllTime", KeyType::AllTime}, {"week", KeyType::AllKeys},
        {"AllKeys", KeyType::AllKeys}, {"", KeyType::AllKeys},        {"Week ", KeyType::AllKeys},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(LeaderboardKey::GetKeyByName(name), key) << name;
    EXPECT_EQ(LeaderboardKey::Name(KeyType::AllTime), "AllTime");
}

TEST(LeaderboardConfigTokenTest, TokenIsDecipheredOnEachReadAndAbsentWhenItCannotBe) {
    framework::ZamrockUtility_Encryption cipher;
    // The key pieces must be set before anything is enciphered. The config is given this same
    // object, so it deciphers with the key that made the text.
    cipher.SetKeyPieces(std::string(16, 'k'), std::string(16, 'K'), std::string(8, 'v'), std::string(8, 'V'));
    services::EndpointsConfigVariable endpoints;
    endpoints.prodLeaderboardURL = "http://127.0.0.1:1/api/";
    Config config;
    config.encTool = &cipher;
    config.endpointsConfigVariable = &endpoints;
    EXPECT_FALSE(config.AccessToken());  // the shipped token is empty
    config.tokenEncrypted = cipher.EncryptToString("test-token");
    EXPECT_EQ(config.AccessToken().value_or(""), "test-token");
    // A text that cannot be decoded gives no token at all. As the read before succeeded, this also
    // shows that the earlier result is not kept.
    config.tokenEncrypted = "not base64!";
    EXPECT_FALSE(config.AccessToken());
    EXPECT_EQ(config.FunctionsEndpoint(), "http://127.0.0.1:1/api/");
}

TEST(LeaderboardConfigBadgesTest, ResetForgetsEveryWonBadge) {
    Badge a("a"), b("b");
    a.GiveBadge({10, "01/02/2026"});
    b.GiveBadge({20, "03/04/2026"});
    Config config;
    config.badgesAvailable = {&a, &b};
    config.ResetBadgesOwned();
    EXPECT_TRUE(a.BadgesWon().empty());
    EXPECT_TRUE(b.BadgesWon().empty());
}

}  // namespace
}  // namespace leaderboards
