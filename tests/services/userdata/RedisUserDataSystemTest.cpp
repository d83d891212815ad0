// The user-data service: placeholder names, the profile as one map, waiting
// for the player's country, and listeners added from several threads.

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

#include "engine/core/Random.h"
#include "framework/variables/StringVariable.h"
#include "framework/variables/StringVariable_Configurable.h"
#include "services/connectivity/ConnectivityFixture.h"
#include "services/connectivity/CountryLocalization.h"
#include "services/userdata/RedisUserDataSystem.h"

namespace services::testing {
namespace {

class RedisUserDataSystemTest : public ConnectivityFixture {
protected:
    void SetUp() override {
        ConnectivityFixture::SetUp();
        auto config = std::make_unique<ZamrockGameConfig_RedisUserData>("GameConfig_RedisUserData");
        settings = config.get();
        E().Assets().Add(std::move(config));
        settings->playerNameVariable = &playerName;
        settings->countryLocalization = &country;
        country.countryCodeVariable = &code;
        country.countryNameVariable = &countryName;
        country.apiURL = &url;
        url.SetValue(server.Url("/geo"));
    }

    ZamrockGameConfig_RedisUserData* settings = nullptr;
    RedisUserDataSystem system{"RedisUserDataSystem"};
    framework::StringVariable playerName, avatar, code, countryName;
    framework::StringVariable_Configurable url;
    CountryLocalization country{"CountryLocalization"};
};

TEST_F(RedisUserDataSystemTest, PlaceholderNamesAreThePrefixABlankAndAtLeastNineDigits) {
    engine::Random::InitState(7);
    settings->randomMinValue = 0;
    settings->randomMaxValue = 1000;
    const std::regex small("Player 000000[0-9]{3}");
    for (int i = 0; i < 200; ++i) {
        const std::string name = system.GenerateNewName();
        ASSERT_TRUE(std::regex_match(name, small)) << name;
    }
    struct Row {
        int min, max;
        const char* name;
    };
    const Row rows[] = {{42, 43, "Player 000000042"}, {123456789, 123456790, "Player 123456789"},
                        {1234567890, 1234567891, "Player 1234567890"}};
    for (const Row& row : rows) {
        settings->randomMinValue = row.min;
        settings->randomMaxValue = row.max;
        EXPECT_EQ(system.GenerateNewName(), row.name);
    }
    settings->playerNamePrefix = "Guest";
    EXPECT_EQ(system.GenerateNewName(), "Guest 1234567890");
}

TEST_F(RedisUserDataSystemTest, OnlyAnEmptyNameGetsAPlaceholder) {
    settings->randomMinValue = 5;
    settings->randomMaxValue = 6;
    playerName.SetValue("");
    settings->GenerateNewNameIfNeeded();
    EXPECT_EQ(playerName.Value(), "Player 000000005");
    playerName.SetValue("Alice");
    settings->GenerateNewNameIfNeeded();
    EXPECT_EQ(playerName.Value(), "Alice");
    settings->playerNameVariable = nullptr;
    settings->GenerateNewNameIfNeeded();
}

TEST_F(RedisUserDataSystemTest, TheProfileListsOverridableKeysFirstAndAClashOnce) {
    playerName.SetValue("Alice");
    avatar.SetValue("avatar_3");
    code.SetValue("DE");
    framework::StringVariable other;
    other.SetValue("ignored");
    settings->overridableVariables = {{"name", &playerName}, {"avatar", &avatar}};
    settings->nonOverridableVariables = {{"country", &code}, {"name", &other}};
    for (int call = 0; call < 2; ++call) {
        framework::testing::LogCapture capture;
        const engine::Json::Value profile = system.GetVariablesAsDictionary();
        std::vector<std::string> keys;
        for (auto it = profile.begin(); it != profile.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"name", "avatar", "country"}));
        EXPECT_EQ(profile["name"], "Alice");
        EXPECT_EQ(profile["country"], "DE");
        EXPECT_EQ(Count(capture.crash, "\"name\" is in both maps"), call == 0 ? 1 : 0);
    }
}

TEST_F(RedisUserDataSystemTest, CheckLocalizationWaitsForTheCountryOnlyWhenItMust) {
    auto finished = [&] {
        auto done = std::make_shared<bool>(false);
        struct Runner {
            static engine::Routine Run(ZamrockGameConfig_RedisUserData* s, std::shared_ptr<bool> flag) {
                engine::Routine check = s->CheckLocalization();
                co_await std::move(check);
                *flag = true;
            }
        };
        engine::RoutineScheduler::Main().Start(Runner::Run(settings, done));
        return done;
    };
    // No wait flag, or a code known already: done at once, nothing asked.
    settings->needsToWaitForLocalization = false;
    EXPECT_TRUE(*finished());
    settings->needsToWaitForLocalization = true;
    server.SetRoute("/geo", {200, R"({"countryCode":"FR","country":"France"})", "application/json"});
    country.CalculateMyCountry({});
    ASSERT_TRUE(Until([&] { return !country.CountryCode().empty(); }));
    const int hits = server.Hits("/geo");
    EXPECT_TRUE(*finished());
    EXPECT_EQ(server.Hits("/geo"), hits);

    // Unknown country: done once the lookup answers.
    country.ClearCacheForTests();
    testing_support::LoopbackServer::Route held{200, R"({"countryCode":"DE"})", "application/json"};
    held.held = true;
    server.SetRoute("/geo", held);
    auto answered = finished();
    Seconds(1.0);
    EXPECT_FALSE(*answered);
    server.ReleaseHeld();
    ASSERT_TRUE(Until([&] { return *answered; }));
    EXPECT_EQ(country.CountryCode(), "DE");

    // A lookup that never answers: done after the lookup's time-out.
    country.ClearCacheForTests();
    server.SetRoute("/geo", testing_support::LoopbackServer::Route::Silent());
    auto gaveUp = finished();
    Seconds(9.5);
    EXPECT_FALSE(*gaveUp);
    Seconds(1.0);
    EXPECT_TRUE(*gaveUp);
    EXPECT_TRUE(country.CountryCode().empty());
}

TEST_F(RedisUserDataSystemTest, ListenersMayComeAndGoFromAnyThread) {
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    std::atomic<int> calls{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                framework::Listener<> before([&calls] { ++calls; });
                framework::Listener<> after([&calls] { ++calls; });
                system.AddOnBeforeDataUpdate(before);
                system.AddOnDataUpdated(after);
                if (i % 2) {
                    system.RemoveOnBeforeDataUpdate(before);
                    system.RemoveOnDataUpdated(after);
                }
            }
        });
    for (auto& t : threads) t.join();
    system.OnBeforeDataUpdate()();
    system.OnDataUpdated()();
    EXPECT_EQ(calls.load(), 2 * kThreads * kEach / 2);
}

}  // namespace
}  // namespace services::testing
