/*
 * Plays whole levels headless with the game's real ad handlers and checks that the next level
 * starts after a win, both when the interstitial shows and when its display fails. The fixture
 * supplies loosened ad conditions, a wait for loaded units and a count of successful shows; the
 * tests advance the game with RunUntil, which gives up after a number of frames. Outcomes are read
 * from the mediation's call record, the placeholder on screen and the analytics events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "framework/variables/FloatVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "monetization/ads/AdsSystem.h"
#include "platform/AdMediation.h"
#include "platform/AdPlaceholder.h"
#include "platform/AnalyticsClient.h"

namespace app {
namespace {

// The game with its real ad handlers over the mediation stand-in, headless:
// every interstitial is a placeholder that closes itself.
class AdFlowEndToEndTest : public testing::GameFixture {
protected:
    // Set in the constructor because gtest runs that before SetUp, so the base fixture's SetUp
    // already sees the flag.
    AdFlowEndToEndTest() { realAds = true; }
    static platform::AdMediation& M() { return platform::AdMediation::Instance(); }
    static bool OnWinScreen() {
        auto* s = System();
        return s && s->CurrentPopupState() && s->CurrentPopupState()->Name() == "WinScreen";
    }
    monetization::AdsSystem* Ads() { return Asset<monetization::AdsSystem>("AdsSystem"); }
    // Every won level asks, and none is too soon after the last.
    void EveryLevelAsks() {
        Asset<framework::IntVariable>("Ads_InterstitialFromLevel")->SetValue(0);
        Asset<framework::FloatVariable_Configurable>("Ads_MinTimeBetweenAds")->SetValue(0.f);
    }
    // Both interstitial units must exist, not just one loaded. The wait gives up after 1800
    // frames, 30 seconds at 60 frames a second, and then returns false.
    bool UnitsLoaded() {
        return RunUntil([this] { return Ads()->interstitialHandler.ads.size() == 2 &&
                                        Ads()->interstitialHandler.HighestPriorityLoadedAd() &&
                                        Ads()->rewardedHandler.HighestPriorityLoadedAd(); },
                        60 * 30);
    }
    static int Successes(const char* placement) {
        int n = 0;
        for (const auto& e : platform::AnalyticsClient::Instance().Events()) {
            if (e.name != "ad_show_attempt") continue;
            std::string status, where;
            for (const auto& [k, v] : e.params) {
                if (k == "status") status = std::get<std::string>(v);
                if (k == "placement") where = std::get<std::string>(v);
            }
            // The parameters may come in either order, so the comparison waits until both have
            // been collected; the bool adds 1 or 0.
            n += status == "success" && where == placement;
        }
        return n;
    }
};

TEST_F(AdFlowEndToEndTest, LevelsOneToThreeEachShowALevelCompleteAdThatClosesItselfAndTheNextLevelStarts) {
    EveryLevelAsks();
    ASSERT_TRUE(UnitsLoaded());
    int starts = 0;
    Asset<gameplay::LevelManager>("LevelManager")->OnLevelStarted +=
        framework::Listener<const gameplay::LevelStartedData&>([&starts](const gameplay::LevelStartedData&) { ++starts; });
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int startsBefore = starts;
        // Counts are taken before the win, as the record keeps growing over the three rounds and
        // each round checks just its own increase.
        const std::size_t hiddenBefore = M().Calls("hidden").size();
        ASSERT_TRUE(RunUntil(OnWinScreen, 60 * 60, true));
        ASSERT_TRUE(RunUntil([] { return platform::AdPlaceholder::Current() != nullptr; }, 60 * 20, true))
            << "the level_complete ad shows over the win screen";
        EXPECT_EQ(M().Calls("show").back()["format"], "interstitial");
        ASSERT_TRUE(RunUntil([] { return platform::AdPlaceholder::Current() == nullptr; }, 60 * 5, true))
            << "it closes itself";
        EXPECT_EQ(M().Calls("hidden").size(), hiddenBefore + 1);
        ASSERT_TRUE(RunUntil([&] { return starts > startsBefore; }, 60 * 10, true)) << "the next level starts";
        EXPECT_EQ(PlayingLevel(), level + 1);
        // No autoplayer in this wait, unlike the ones above: the next level must not be won before
        // an interstitial is ready again.
        ASSERT_TRUE(RunUntil([this] { return Ads()->interstitialHandler.HighestPriorityLoadedAd() != nullptr; },
                             60 * 10))
            << "reloaded for the next win";
    }
    EXPECT_EQ(Successes("level_complete"), 3);
}

TEST_F(AdFlowEndToEndTest, AUnitThatFailsItsDisplayStillLetsTheNextLevelStartAndARewardedOneAnswersNoRewardOnce) {
    EveryLevelAsks();
    platform::MediationScript script = M().Script();
    // The units still load; what fails is their display. The change is made on a copy and handed
    // back before the wait for loading.
    for (auto& [id, unit] : script.units) unit.displayFails = true;
    M().SetScript(script);
    ASSERT_TRUE(UnitsLoaded());
    int starts = 0;
    Asset<gameplay::LevelManager>("LevelManager")->OnLevelStarted +=
        framework::Listener<const gameplay::LevelStartedData&>([&starts](const gameplay::LevelStartedData&) { ++starts; });
    ASSERT_TRUE(RunUntil(OnWinScreen, 60 * 60, true));
    const int startsBefore = starts;
    ASSERT_TRUE(RunUntil([&] { return starts > startsBefore; }, 60 * 20, true)) << "the next level starts";
    EXPECT_FALSE(M().Calls("display_failed").empty());
    EXPECT_EQ(platform::AdPlaceholder::Current(), nullptr);

    int rewards = 0, noRewards = 0, notLoaded = 0;
    ASSERT_TRUE(RunUntil([this] { return Ads()->rewardedHandler.HighestPriorityLoadedAd() != nullptr; }, 60 * 10));
    Ads()->rewardedAds.AttemptShow(
        "reward_double", [&] { ++rewards; }, [&] { ++noRewards; }, [&] { ++notLoaded; });
    // The predicate is never true, so this runs all 360 frames and gives a second or late answer
    // time to be counted.
    RunUntil([] { return false; }, 60 * 6);
    EXPECT_EQ(noRewards, 1);
    // Both counters only go up, so a sum of zero means that neither callback ran.
    EXPECT_EQ(rewards + notLoaded, 0);
}

}  // namespace
}  // namespace app
