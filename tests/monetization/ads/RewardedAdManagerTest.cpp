/*
 * Sends rewarded requests through RewardedAdManager and checks which of the caller's four
 * callbacks answers. The test sets the ad double's readiness, outcome, delay and number of
 * deliveries, and the connectivity flag, then calls Show. Callbacks and popups all write to one
 * shared log, so a single comparison covers what happened, how often and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/RewardedAdManager.h"
#include "services/connectivity/InternetReachability.h"

namespace monetization {
namespace {

class RewardedAdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        auto& assets = engine::Engine::Current().Assets();
        ads = assets.Create<AdsSystem>("Ads");
        net = assets.Create<services::InternetReachability>("Net");
        popup = assets.Create<framework::PopupEvent>("Popup");
        close = assets.Create<framework::SimpleEvent>("Close");
        manager = assets.Create<RewardedAdManager>("Manager");
        manager->adsSystem = ads;
        manager->internetReachability = net;
        manager->popupEvent = popup;
        manager->closePopupEvent = close;
        // The popup is logged with its button count, which lets the offline case check for exactly
        // one button.
        popup->Subscribe(framework::PopupEvent::ListenerType(
            [this](const std::string& title, const std::string& message, const std::vector<ui::GenericPopupButton>& b) {
                log.push_back("popup " + title + " " + message + " " + std::to_string(b.size()));
            }));
    }
    void TearDown() override {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
    }
    void Show() {
        manager->Show(
            "reward_double", [this] { log.push_back("reward"); }, [this] { log.push_back("no reward"); },
            [this] { log.push_back("not loaded"); }, [this] { log.push_back("offline"); });
    }
    // Converts at 60 frames a second and adds one frame, so 1.0 s runs 61 frames and an answer due
    // exactly at the end is included.
    static void Seconds(double s) { engine::Engine::Current().Loop().RunFrames(static_cast<int>(s * 60.0 + 0.5) + 1); }

    AdsSystem* ads = nullptr;
    services::InternetReachability* net = nullptr;
    framework::PopupEvent* popup = nullptr;
    framework::SimpleEvent* close = nullptr;
    RewardedAdManager* manager = nullptr;
    std::vector<std::string> log;
};

TEST_F(RewardedAdManagerTest, EveryRequestEndsInOneScriptedOutcome) {
    using Outcome = RewardedAdsStandIn::Outcome;
    struct Case {
        const char* name;
        bool ready;
        Outcome outcome;
        bool online;
        int deliveries;
        std::vector<std::string> expected;
    };
    // A unit that is not ready answers "not loaded" even though its scripted outcome is a reward.
    // Offline, the popup comes before the callback. With two deliveries the reward callback runs
    // twice: the manager passes on each one and does not filter repeats.
    const std::vector<Case> cases = {
        {"reward", true, Outcome::Reward, true, 1, {"reward"}},
        {"closed early", true, Outcome::NoReward, true, 1, {"no reward"}},
        {"nothing loaded, online", true, Outcome::NotLoaded, true, 1, {"not loaded"}},
        {"not ready, online", false, Outcome::Reward, true, 1, {"not loaded"}},
        {"nothing loaded, offline",
         true, Outcome::NotLoaded, false, 1,
         {"popup no_internet_title no_internet_message 1", "offline"}},
        {"a reward delivered twice", true, Outcome::Reward, true, 2, {"reward", "reward"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ads->rewardedAds.ready = c.ready;
        ads->rewardedAds.outcome = c.outcome;
        ads->rewardedAds.deliveries = c.deliveries;
        // Only an ad that is actually shown waits for this second; the other outcomes are expected
        // in the log right after Show.
        ads->rewardedAds.answerDelay = 1.f;
        net->hasInternet = c.online;
        // The double keeps its placements from case to case, so the count before the request is
        // the baseline.
        const std::size_t recorded = ads->rewardedAds.Placements().size();
        Show();
        ASSERT_EQ(ads->rewardedAds.Placements().size(), recorded + 1) << "every request is recorded";
        EXPECT_EQ(ads->rewardedAds.Placements().back(), "reward_double");
        // Both conditions are needed for an ad to play: the unit is ready and the scripted outcome
        // is not NotLoaded.
        const bool shown = c.ready && c.outcome != Outcome::NotLoaded;
        if (shown) {
            EXPECT_TRUE(log.empty()) << "the ad plays for a second first";
            Seconds(1.0);
        }
        // For requests that show no ad this runs without a single frame after Show, so their
        // callbacks have to be called synchronously.
        EXPECT_EQ(log, c.expected);
        // Readiness is the same after the request as before it; a finished show does not use it up
        // here.
        EXPECT_EQ(manager->IsReady(), c.ready);
    }
}

}  // namespace
}  // namespace monetization
