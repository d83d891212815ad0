/*
 * Runs the interstitial and rewarded handlers against scripted ad units and checks which unit is
 * shown, what is reported and which callbacks run. A test sets its units and scripts first, starts
 * both handlers, then asks for a show and advances time until the ad has closed. The handlers
 * share one system object holding the counters and settings, and a rewarded request may be served
 * by the interstitial handler. Throughout, a request must end in one outcome, even when the
 * network fails, answers twice or answers after a Reset.
 */
#include <gtest/gtest.h>

#include "AdsTestBench.h"
#include "framework/runtime/LogCapture.h"
#include "monetization/ads/ZR_InterstitialAdsHandler.h"
#include "monetization/ads/ZR_RewardedAdsHandler.h"

namespace monetization {
namespace {

// A condition whose answer the test sets directly, so that a case can make a rule pass or fail
// without arranging game state.
class AdFixedCondition : public framework::Condition {
    VIALMIX_TYPE(AdFixedCondition, framework::Condition)
public:
    bool IsValid() const override { return valid; }
    bool valid = true;
};

class AdShowRulesTest : public testing::AdsTestBench {
protected:
    ZR_InterstitialAdsHandler& I() { return system->interstitialHandler; }
    ZR_RewardedAdsHandler& R() { return system->rewardedHandler; }
    // Looks the asset up by name before creating it, because several cases use the same name. The
    // name matters: a failing condition appears in the reported status, as in
    // "conditions_violated_Ads_PastFirstLevels".
    AdFixedCondition* MakeCondition(const char* name, bool valid) {
        auto* c = E().Assets().Find<AdFixedCondition>(name);
        if (!c) c = E().Assets().Create<AdFixedCondition>(name);
        c->valid = valid;
        return c;
    }
    // Both handlers started, every unit made and its first answer in.
    void StartHandlers() {
        // Units and scripts have to be set before this runs, since the units are made and first
        // loaded here.
        I().Init(system);
        R().Init(system);
        RunSeconds(7.0);
    }
    // Unit ids of the recorded "show" calls, in call order. A cross-promotion leaves no entry
    // here, so its case expects an empty list.
    std::vector<std::string> Shown() const {
        std::vector<std::string> units;
        for (const auto& c : M().Calls("show")) units.push_back(c["unit"]);
        return units;
    }
    void TearDown() override {
        // The handlers are reset before the bench is torn down, so that their units are already
        // detached from the system by then.
        I().Reset();
        R().Reset();
        AdsTestBench::TearDown();
    }
};

TEST_F(AdShowRulesTest, InterstitialRulesDecideTheStatusTheShowAndTheTimerAndCloseOnce) {
    struct Case {
        const char* name;
        std::vector<AdUnit> units;
        std::map<std::string, platform::UnitScript> script;
        std::function<void()> before;
        bool init;
        const char* status;  // of the last "ad_show_attempt"; nullptr: none
        std::size_t params;  // of that report; 0: the full report
        const char* shown;   // unit shown; nullptr: none
        bool timerRestarted;
    };
    const std::vector<AdUnit> two = {Unit("high", 2, true), Unit("plain", 1)};
    const std::map<std::string, platform::UnitScript> fill = {{"high", Fills()}, {"plain", Fills()}};
    // Leaves exactly one forced impression: level 5 reaches the start level 5, and 1 of 2 forced
    // impressions has been shown. A forced show takes the counter to 2.
    const auto forcedHigh = [this]() {
        system->lastProgressLevel->SetValue(5);
        system->adHighCpmStart->SetValue(5);
        system->adHighCpmForceImpressions->SetValue(2);
        system->adHighCpmImpressionsShown->SetValue(1);
    };
    platform::UnitScript silent;
    // A unit that never answers stays in the "loading" state, whereas one scripted with NoFill has
    // failed and is reported as "no_fill".
    silent.neverAnswers = true;
    const Case cases[] = {
        {"not initialised", two, fill, {}, false, "conditions_violated_NOT_INITIALIZED", 3, nullptr, false},
        {"no ads refuses even a forced high-CPM show", two, fill,
         [this, forcedHigh]() {
             forcedHigh();
             system->noAdsCondition = MakeCondition("NoAds", true);
         },
         true, "conditions_violated_NO_ADS", 3, nullptr, false},
        {"forced high-CPM show although the last ad was recent and a condition fails", two, fill,
         [this, forcedHigh]() {
             forcedHigh();
             I().MarkAdShown();
             config->interstitialConditions.conditions = {MakeCondition("Ads_PastFirstLevels", false)};
         },
         true, "success", 0, "high", true},
        {"a failing condition by name", two, fill,
         [this]() {
             config->interstitialConditions.conditions = {MakeCondition("Ads_PastFirstLevels", false)};
         },
         true, "conditions_violated_Ads_PastFirstLevels", 0, nullptr, false},
        {"a missing condition is NULL", two, fill,
         [this]() { config->interstitialConditions.conditions = {nullptr}; }, true,
         "conditions_violated_NULL", 0, nullptr, false},
        {"recently watched", two, fill, [this]() { I().MarkAdShown(); }, true,
         "conditions_violated_RECENTLY_WATCHED", 0, nullptr, false},
        {"the first request after Init is never too soon: the best unit shows", two, fill, {}, true, "success", 0,
         "high", true},
        {"nothing loaded after a failure: no_fill", two, {{"high", NoFill()}, {"plain", NoFill()}}, {}, true, "no_fill",
         0, nullptr, false},
        {"nothing loaded yet: loading", two, {{"high", silent}, {"plain", silent}}, {}, true, "loading", 0, nullptr,
         false},
        {"all units high-CPM: no report", {Unit("high", 2, true)}, {{"high", NoFill()}}, {}, true, nullptr, 0, nullptr,
         false},
        {"cross-promotion fills in and closes at once", two, {{"high", NoFill()}, {"plain", NoFill()}},
         [this]() { config->useCrossPromo = true; }, true, nullptr, 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        I().Reset();
        R().Reset();
        // Cleared by hand so that the case that skips StartHandlers really begins uninitialised,
        // whatever ran before it.
        I().initialized = false;
        M().Restart();
        system->noAdsCondition = nullptr;
        config->interstitialConditions.conditions.clear();
        config->useCrossPromo = false;
        system->lastProgressLevel->SetValue(3);
        system->adHighCpmImpressionsShown->SetValue(0);
        system->adHighCpmForceImpressions->SetValue(0);
        SetUnits(config->interstitialUnits, c.units);
        Script(c.script);
        if (c.init) StartHandlers();
        // Runs after StartHandlers on purpose. MarkAdShown called before the seven seconds of
        // loading would leave the last ad that much older, and the "recently watched" case depends
        // on it being fresh.
        if (c.before) c.before();
        // Drops the events of the start-up, so that the reports read below belong to this one
        // attempt.
        platform::AnalyticsClient::Instance().Clear();
        const float timerBefore = I().lastShowTimer.TimePassed;
        int closes = 0;
        // The third argument is false, so there is no wait: the status, the show call and a
        // refusal's onClose can all be checked before time advances.
        I().AttemptShow("level_complete", [&closes] { ++closes; }, false, 0.5f);
        const auto reports = Events("ad_show_attempt");
        if (!c.status) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(Text(reports[0], "status"), c.status);
            EXPECT_EQ(Text(reports[0], "placement"), "level_complete");
            EXPECT_EQ(Text(reports[0], "format"), "interstitial");
            if (c.params) {
                EXPECT_EQ(reports[0].params.size(), c.params);
            } else {
                // A full report names the unit that was shown. When none was, it names the first
                // ordinary unit, "plain", and passes over "high" although that has the higher
                // priority; with no ordinary unit there is no report at all.
                EXPECT_EQ(Text(reports[0], "ad_unit_id"), c.shown ? c.shown : "plain");
            }
        }
        EXPECT_EQ(closes, c.shown ? 0 : 1) << "a refusal closes at once; a shown ad when it closes";
        EXPECT_EQ(Shown(), c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
        // The timer restarts for a cross-promotion as well, even though no unit was shown and
        // onClose has already run.
        if (c.timerRestarted) {
            EXPECT_LT(I().lastShowTimer.TimePassed, 0.01f);
        } else {
            EXPECT_FLOAT_EQ(I().lastShowTimer.TimePassed, timerBefore);
        }
        // Long enough for a shown ad to close. For a refusal it proves that onClose does not come
        // a second time.
        RunSeconds(3.0);
        EXPECT_EQ(closes, 1) << "onClose exactly once";
        // The check is picked by the word "forced" in the case name together with a shown unit.
        // The "no ads" case has the word too but shows nothing, so it is left out. Renaming the
        // forced case would silently drop this check.
        if (c.shown && std::string(c.name).find("forced") != std::string::npos) {
            EXPECT_EQ(system->adHighCpmImpressionsShown->Value(), 2);
        }
    }
}

TEST_F(AdShowRulesTest, AForcedImpressionBeyondTheLimitFollowsTheNormalRules) {
    SetUnits(config->interstitialUnits, {Unit("high", 2, true)});
    Script({{"high", Fills()}});
    StartHandlers();
    system->lastProgressLevel->SetValue(5);
    system->adHighCpmForceImpressions->SetValue(1);
    // One of one forced impressions is used up, so the level alone no longer forces a show. The ad
    // marked as shown just below then makes the normal rules refuse.
    system->adHighCpmImpressionsShown->SetValue(1);
    I().MarkAdShown();
    int closes = 0;
    I().AttemptShow("level_complete", [&closes] { ++closes; });
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Shown().empty()) << "too soon, and no forced impression left";
}

class RewardedChoiceTest : public AdShowRulesTest {
protected:
    void SetUp() override {
        AdShowRulesTest::SetUp();
        SetUnits(config->interstitialUnits, {Unit("I", 1)});
        SetUnits(config->rewardedUnits, {Unit("R", 1)});
    }
    // Counts how often each callback of a rewarded request ran. One request should raise a single
    // one of the three by one.
    struct Outcomes {
        int reward = 0, noReward = 0, notLoaded = 0;
    };
    // The callbacks keep a reference to the outcomes, so the object must outlive the show. The
    // tests advance time past the close before it goes out of scope.
    void Ask(Outcomes& o) {
        R().AttemptShow(
            "reward_double", [&o] { ++o.reward; }, [&o] { ++o.noReward; }, [&o] { ++o.notLoaded; });
    }
};

// With both loaded, the interstitial takes the place only if its CPM is higher, or if the CPMs are
// equal and the prioritise flag is set. At 1 against 2 the interstitial shows; at 2 against 2 the
// rewarded ad does unless the flag is on. Two unknown CPMs of -1 count as equal.
TEST_F(RewardedChoiceTest, TheChoiceBetweenTheRewardedAdAndAnInterstitialInItsPlace) {
    struct Case {
        const char* name;
        bool rLoaded, iLoaded;
        float rCpm, iCpm;
        bool prioritise;
        const char* shown;
    } cases[] = {
        {"only R loaded", true, false, -1.f, -1.f, false, "R"},
        {"only I loaded", false, true, -1.f, -1.f, false, "I"},
        {"R cheaper than I", true, true, 1.f, 2.f, false, "I"},
        {"R dearer than I", true, true, 3.f, 2.f, false, "R"},
        {"equal CPMs", true, true, 2.f, 2.f, false, "R"},
        {"equal CPMs with the prioritise flag", true, true, 2.f, 2.f, true, "I"},
        {"both unknown", true, true, -1.f, -1.f, false, "R"},
        {"both unknown with the prioritise flag", true, true, -1.f, -1.f, true, "I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        I().Reset();
        R().Reset();
        M().Restart();
        platform::UnitScript silent;
        silent.neverAnswers = true;
        Script({{"R", c.rLoaded ? Fills() : silent}, {"I", c.iLoaded ? Fills() : silent}});
        system->config_ads_rewarded_prioritize_interstitials->SetValue(c.prioritise);
        StartHandlers();
        // The CPMs can be written only now, because the unit objects are made by StartHandlers.
        for (auto& ad : R().ads) ad->predictedCPM = c.rCpm;
        for (auto& ad : I().ads) ad->predictedCPM = c.iCpm;
        platform::AnalyticsClient::Instance().Clear();
        Outcomes o;
        Ask(o);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
        const auto reports = Events("ad_show_attempt");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(Text(reports[0], "format"), c.shown == std::string("R") ? "rewarded" : "interstitial");
        EXPECT_EQ(Text(reports[0], "status"), "success");
        EXPECT_EQ(Text(reports[0], "as_reward"), "True");
        EXPECT_EQ(system->interstitialsInsteadOfRewardShown->Value(), 0) << "no quota: the counter stays";
        // The rewarded handler's timer restarts whichever format served the request.
        EXPECT_LT(R().lastShowTimer.TimePassed, 0.01f);
        RunSeconds(6.0);
        // The stand-in's default rewarded ad grants before it closes; an
        // interstitial in its place pays on its close.
        EXPECT_EQ(o.reward, 1);
        EXPECT_EQ(o.noReward + o.notLoaded, 0);
    }
}

TEST_F(RewardedChoiceTest, AQuotaOfTwoServesTheFirstTwoRequestsByInterstitialsThenOnlyTheCpmRuleCan) {
    system->interstitialsInsteadOfRewarded->SetValue(2);
    Script({{"R", Fills()}, {"I", Fills()}});
    StartHandlers();
    Outcomes o;
    for (int i = 0; i < 3; ++i) {
        // At 5 against 1 the CPM rule would pick the rewarded ad each time, so the two
        // interstitials can come only from the quota.
        for (auto& ad : R().ads) ad->predictedCPM = 5.f;
        for (auto& ad : I().ads) ad->predictedCPM = 1.f;
        // Both formats must be loaded again before each request, otherwise the choice would be
        // forced by what is available and would say nothing about the quota.
        ASSERT_TRUE(R().HighestPriorityLoadedAd() && I().HighestPriorityLoadedAd()) << "request " << i;
        Ask(o);
        RunSeconds(6.0);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"I", "I", "R"}));
    EXPECT_EQ(system->interstitialsInsteadOfRewardShown->Value(), 2);
    // All three requests pay, the two served by interstitials included.
    EXPECT_EQ(o.reward, 3);
}

TEST_F(RewardedChoiceTest, AQuotaWithOnlyTheRewardedUnitLoadedLeavesTheCounterAlone) {
    system->interstitialsInsteadOfRewarded->SetValue(2);
    platform::UnitScript silent;
    silent.neverAnswers = true;
    Script({{"R", Fills()}, {"I", silent}});
    StartHandlers();
    Outcomes o;
    Ask(o);
    EXPECT_EQ(Shown(), std::vector<std::string>{"R"});
    // The counter goes up for interstitials shown, not for requests made, so the quota of two is
    // still whole.
    EXPECT_EQ(system->interstitialsInsteadOfRewardShown->Value(), 0);
}

TEST_F(RewardedChoiceTest, ClosedEarlyGivesNoRewardAndALateRewardNeverPaysTheNextShow) {
    platform::UnitScript early = Fills(0.25, 2.0);
    early.rewardAfter = 3.0;  // after the close
    platform::UnitScript silent;
    silent.neverAnswers = true;
    Script({{"R", early}, {"I", silent}});
    StartHandlers();
    Outcomes first;
    Ask(first);
    // The ad closes after 2 seconds and its scripted grant is due at 3, so at 2.5 the close has
    // been handled and the grant has not come.
    RunSeconds(2.5);
    EXPECT_EQ(first.noReward, 1);
    EXPECT_EQ(first.reward, 0);
    // A grant that reaches the unit after its close (here by hand, at once).
    R().ads[0]->OnUserEarnedReward("R", {});
    ASSERT_TRUE(RunUntil([&] { return R().HighestPriorityLoadedAd() != nullptr; }, 5.0));
    Outcomes second;
    Ask(second);
    ASSERT_TRUE(RunUntil([&] { return second.reward + second.noReward > 0; }, 3.0));
    EXPECT_EQ(second.noReward, 1) << "the dropped grant does not pay this early close";
    EXPECT_EQ(second.reward, 0);
    // Gives the second show's own late grant time to arrive. It must not add a reward to a show
    // that has already ended without one.
    RunSeconds(3.0);
    EXPECT_EQ(first.reward + second.reward, 0);
    EXPECT_EQ(first.noReward + second.noReward, 2) << "exactly one outcome per show";
}

TEST_F(RewardedChoiceTest, ReadinessAndNothingLoaded) {
    platform::UnitScript silent;
    silent.neverAnswers = true;
    struct Case {
        const char* name;
        std::vector<AdUnit> rewarded;
        bool iLoaded;
        bool ready;
        const char* status;  // of the report when asked; nullptr: none
    } cases[] = {
        {"only an interstitial loaded", {Unit("R", 1)}, true, true, nullptr},
        {"nothing loaded: the first ordinary unit is reported", {Unit("RH", 2, true), Unit("R", 1)}, false, false,
         "loading"},
        {"all high-CPM and nothing loaded: no report", {Unit("RH", 2, true)}, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        I().Reset();
        R().Reset();
        M().Restart();
        SetUnits(config->rewardedUnits, c.rewarded);
        Script({{"R", silent}, {"RH", silent}, {"I", c.iLoaded ? Fills() : silent}});
        if (!system->Initialized()) system->Initialize();
        StartHandlers();
        EXPECT_EQ(R().IsReady(), c.ready);
        // Readiness is all this case checks: an interstitial that could stand in makes the
        // rewarded handler ready.
        if (c.ready) continue;
        platform::AnalyticsClient::Instance().Clear();
        Outcomes o;
        Ask(o);
        EXPECT_EQ(o.notLoaded, 1);
        const auto reports = Events("ad_show_attempt");
        if (!c.status) {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(Text(reports[0], "status"), c.status);
        // "RH" comes first and has the higher priority, but a high-CPM unit is passed over when
        // nothing is loaded.
        EXPECT_EQ(Text(reports[0], "ad_unit_id"), "R");
    }
}

TEST_F(AdShowRulesTest, ADisplayFailureIsACloseWithoutRewardThatReloads) {
    platform::UnitScript failing = Fills();
    failing.displayFails = true;
    SetUnits(config->interstitialUnits, {Unit("I", 1)});
    SetUnits(config->rewardedUnits, {Unit("R", 1)});
    Script({{"I", failing}, {"R", failing}});
    StartHandlers();
    int closes = 0, rewards = 0, noRewards = 0;
    I().AttemptShow("level_complete", [&closes] { ++closes; });
    R().AttemptShow("reward_double", [&rewards] { ++rewards; }, [&noRewards] { ++noRewards; }, {});
    // Counted after the two show attempts but before time advances, so the difference checked at
    // the end is just the two reloads after the failures.
    const std::size_t loads = M().Calls("load").size();
    RunSeconds(0.1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(noRewards, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(I().ads[0]->showing);
    EXPECT_FALSE(R().ads[0]->showing);
    EXPECT_EQ(Count(log.crash, "OnAdDisplayFailed()"), 2);
    // A hidden after all (a network that answers twice) runs nothing more.
    I().ads[0]->OnAdHiddenEvent("I", {});
    R().ads[0]->OnAdHiddenEvent("R", {});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(noRewards, 1);
    RunSeconds(1.5);
    EXPECT_EQ(M().Calls("load").size(), loads + 2) << "both reload a second later";
    EXPECT_EQ(closes + noRewards, 2);
}

TEST_F(AdShowRulesTest, TheDelayedFormStillClosesWhenTheUnitIsEmptiedDuringTheWait) {
    SetUnits(config->interstitialUnits, {Unit("I", 1)});
    Script({{"I", Fills()}});
    StartHandlers();
    int closes = 0, willShow = 0;
    I().AttemptShow("app_resume", [&closes] { ++closes; }, true, 0.5f, [&willShow] { ++willShow; });
    // The will-show callback runs at the start of the wait, not at its end. A caller that prepared
    // for an ad there relies on onClose coming even if no ad appears.
    EXPECT_EQ(willShow, 1);
    EXPECT_EQ(closes, 0);
    M().Show(platform::AdFormat::Interstitial, "I", "elsewhere");  // the ad goes before the wait ends
    // Just past the 0.5 second wait, when the handler finds the unit empty and closes instead of
    // showing.
    RunSeconds(0.6);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdShowRulesTest, AfterResetLateCallbacksAndReloadsDoNothing) {
    SetUnits(config->interstitialUnits, {Unit("I", 1)});
    Script({{"I", Fills(0.25, 2.0)}});
    StartHandlers();
    int closes = 0;
    I().AttemptShow("level_complete", [&closes] { ++closes; });
    // A weak pointer does not keep the unit alive, so finding it later proves that something other
    // than this test still owns it.
    std::weak_ptr<ZR_InterstitialAd> unit = I().ads[0];
    // Reset comes while the ad is still on screen, so its hidden callback is yet to arrive. The
    // unit's system pointer is null from then on, as checked at the end.
    I().Reset();
    const std::size_t loads = M().Calls("load").size();
    RunSeconds(60.0);
    EXPECT_EQ(closes, 0) << "the reset unit's hidden runs nothing";
    EXPECT_EQ(M().Calls("load").size(), loads) << "no reload, no loop";
    EXPECT_EQ(Count(log.crash, "callback after Reset ignored"), 1) << "said once";
    ASSERT_FALSE(unit.expired()) << "the SDK registration keeps it";
    EXPECT_EQ(unit.lock()->system, nullptr);
}

}  // namespace
}  // namespace monetization

namespace monetization {
namespace {

TEST_F(AdShowRulesTest, AnInterstitialClosesOnceWhenTheNetworkSaysHiddenTwice) {
    SetUnits(config->interstitialUnits, {Unit("I", 1)});
    Script({{"I", Fills()}});
    StartHandlers();
    int closes = 0;
    I().AttemptShow("level_complete", [&closes] { ++closes; });
    // Lets the ad close normally first. The hidden event sent by hand below is therefore a repeat
    // and must find no onClose left to run.
    RunSeconds(2.5);
    ASSERT_EQ(closes, 1);
    I().ads[0]->OnAdHiddenEvent("I", {});
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace monetization
