/*
 * Runs interstitial and rewarded units against scripted answers and checks when they load, what
 * they report and which CPM they hold. Make starts a unit, whose first load or bid goes out during
 * Initialize, and the bench then moves time on in fixed steps. Most checks read the analytics
 * events and the recorded SDK calls, while some tests set a unit's timer or call its load handlers
 * directly to reach an exact state. Units are reset before the bench comes down.
 */
#include <gtest/gtest.h>

#include <regex>

#include "AdsTestBench.h"
#include "monetization/ads/ZR_InterstitialAd.h"
#include "monetization/ads/ZR_RewardedAd.h"

namespace monetization {
namespace {

class AdLoadTest : public testing::AdsTestBench {
protected:
    template <class Ad>
    std::shared_ptr<Ad> Make(const AdUnit& unit) {
        auto ad = std::make_shared<Ad>();
        ad->Initialize(unit, system);
        // Kept here so that TearDown can reset the unit even when a failed ASSERT ends the test
        // early.
        made.push_back(ad);
        return ad;
    }
    // Moments (seconds) of the "ad_request_start" reports, in order.
    std::vector<double> requestTimes;
    void WatchRequests(double seconds) {
        // Reports sent before the call are skipped, so the caller has to add those itself.
        std::size_t seen = Events("ad_request_start").size();
        // Adding 0.5 before the cast rounds to the nearest number of frames, so a quotient just
        // under a whole number loses none.
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5); i < n; ++i) {
            E().Loop().RunFrame();
            const std::size_t now = Events("ad_request_start").size();
            // Stamped with the time after the frame, so a moment is exact to one step.
            for (; seen < now; ++seen) requestTimes.push_back(Now());
        }
    }
    std::vector<std::shared_ptr<ZR_AdBase>> made;
    void TearDown() override {
        // Some tests have already reset their unit, so Reset has to bear a second call. It comes
        // before the base TearDown, while the bench still stands.
        for (auto& ad : made) ad->Reset();
        AdsTestBench::TearDown();
    }
};

TEST_F(AdLoadTest, TheLoopLoadsAtOnceThenEveryFifteenToThirtySecondsOrTwoToThreeMinutesForHighCpm) {
    struct Case {
        const char* name;
        bool high;
        double minGap, maxGap;
    } cases[] = {{"ordinary", false, 15.0, 30.0}, {"high CPM", true, 120.0, 180.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AnalyticsClient::Instance().Clear();
        requestTimes.clear();
        const std::string id = std::string("unit-") + (c.high ? "high" : "plain");
        Script({{id, NoFill()}});  // a failed unit asks again at every turn
        // Taken before Make because the first request goes out inside it; the moment is added by
        // hand below.
        const double start = Now();
        auto ad = Make<ZR_InterstitialAd>(Unit(id, 0, c.high));
        const auto first = Events("ad_request_start");
        ASSERT_EQ(first.size(), 1u) << "the first load at once";
        EXPECT_EQ(Text(first[0], "ad_unit_id"), id);
        // The guid has the form of a version 4 UUID in lower case: the third group opens with 4
        // and the fourth with 8, 9, a or b.
        EXPECT_TRUE(std::regex_match(Text(first[0], "guid"),
                                     std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << Text(first[0], "guid");
        requestTimes.push_back(start);
        // Long enough for four more requests even at the widest gap: 121 seconds for the ordinary
        // unit and 721 for high CPM. With the first one that makes the five asked for below.
        WatchRequests(c.maxGap * 4 + 1.0);
        ASSERT_GE(requestTimes.size(), 5u);
        for (std::size_t i = 1; i < requestTimes.size(); ++i) {
            const double gap = requestTimes[i] - requestTimes[i - 1];
            // One step of slack on either side, as the moments are only known to the frame.
            EXPECT_GE(gap, c.minGap - kStep) << "turn " << i;
            EXPECT_LE(gap, c.maxGap + kStep) << "turn " << i;
        }
        // Stops this unit's loop, so its requests do not mix with those of the next row.
        ad->Reset();
    }
}

TEST_F(AdLoadTest, OfflineAfterAFailureNoRequestGoesOutUntilTheInternetIsBack) {
    Script({{"u", NoFill()}});
    auto ad = Make<ZR_RewardedAd>(Unit("u"));
    RunSeconds(1.0);
    ASSERT_TRUE(ad->loadFailed);
    system->internetReachability->hasInternet = false;
    const std::size_t loads = M().Calls("load").size();
    // An ordinary unit turns at least every 30 seconds, so several turns pass in this time and the
    // silence is not just a long gap.
    RunSeconds(120.0);
    EXPECT_EQ(M().Calls("load").size(), loads) << "offline: no request";
    EXPECT_TRUE(engine::RoutineScheduler::Main().IsRunning(ad->_loadRoutineHandle)) << "the loop still turns";
    system->internetReachability->hasInternet = true;
    // One second more than the longest ordinary gap, so a turn is sure to fall within it.
    RunSeconds(31.0);
    EXPECT_EQ(M().Calls("load").size(), loads + 1) << "the next turn asks again";
}

TEST_F(AdLoadTest, APendingRequestIsLeftAloneBelowNinetySecondsAndReplacedFrom) {
    platform::UnitScript silent;
    // With no answer the unit stays in its loading state, which is what the age check in Load
    // applies to.
    silent.neverAnswers = true;
    Script({{"u", silent}});
    auto ad = Make<ZR_InterstitialAd>(Unit("u"));
    const std::string firstGuid = ad->guid;
    ASSERT_TRUE(ad->loading);
    // The timer is set by hand and no frame runs before Load, so the value is exactly the one
    // tested.
    ad->loadTimer.TimePassed = 89.9f;
    ad->Load();
    EXPECT_EQ(ad->guid, firstGuid);
    EXPECT_TRUE(Events("load_over_90s").empty());
    EXPECT_EQ(Events("ad_request_start").size(), 1u);
    // The limit itself counts as too old: 89.9 leaves the request alone and 90 replaces it. The
    // old request's age is reported, and the new one gets its own guid and timer.
    ad->loadTimer.TimePassed = 90.f;
    ad->Load();
    const auto over = Events("load_over_90s");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(Text(over[0], "type"), "interstitial");
    EXPECT_DOUBLE_EQ(Number(over[0], "seconds"), 90.0);
    EXPECT_EQ(Events("ad_request_start").size(), 2u);
    EXPECT_NE(ad->guid, firstGuid);
    EXPECT_FLOAT_EQ(ad->loadTimer.TimePassed, 0.f) << "the new request's timer starts from 0";
}

TEST_F(AdLoadTest, HeaderBiddingBidsOnceOnTheFirstLoadAndAFailedBidStillLoadsOnce) {
    config->useAmazon = true;
    // The two slots differ, so finding slot-v in the bid shows that a rewarded unit uses the video
    // slot.
    config->amazonInterstitialSlot_Android = "slot-i";
    config->amazonVideoSlot_Android = "slot-v";
    struct Case {
        const char* name;
        bool bidFails;
        // A rewarded unit is checked against the interstitial's constants, as both formats pass
        // the bid on under the same keys.
        const char* key;
    } cases[] = {{"bid answered", false, ZR_InterstitialAd::kBidResponseKey},
                 {"bid failed", true, ZR_InterstitialAd::kBidErrorKey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M().Restart();
        HB().Restart();
        platform::MediationScript hb;
        if (c.bidFails) hb.bidError = "no bid";
        HB().SetScript(hb);
        if (!c.bidFails) HB().Start("app");
        Script({{"r", NoFill()}});
        auto ad = Make<ZR_RewardedAd>(Unit("r"));
        EXPECT_TRUE(M().Calls("load").empty()) << "the load waits for the bid";
        RunSeconds(0.5);
        const auto bids = HB().Calls("bid");
        ASSERT_EQ(bids.size(), 1u);
        EXPECT_EQ(bids[0]["slot"], "slot-v");
        EXPECT_EQ(bids[0]["width"], 320);
        EXPECT_EQ(bids[0]["height"], 480);
        // Answered or failed, the outcome is handed to the SDK as one extra, and the load follows
        // in both cases.
        const auto extras = M().Calls("local_extra");
        ASSERT_EQ(extras.size(), 1u);
        EXPECT_EQ(extras[0]["key"], c.key);
        EXPECT_EQ(M().Calls("load").size(), 1u);
        // Past the longest gap, so the loop asks a second time; the bid count stays at one while
        // the load count goes to two.
        RunSeconds(31.0);
        EXPECT_EQ(HB().Calls("bid").size(), 1u) << "later loads go straight to the SDK";
        EXPECT_EQ(M().Calls("load").size(), 2u);
        ad->Reset();
    }
}

TEST_F(AdLoadTest, LoadResultsReportTheirCpmExactnessAndLine) {
    // Each entry holds the network, the placement, its floor and its line number, from the highest
    // floor down.
    system->placementInfo->SetTable(
        {{"u", {{"NetA", "known", 4.5f, 1}, {"NetB", "mid", 2.f, 2}, {"NetC", "low", 1.f, 3}}}});
    const auto line = [](const std::string& placement) {
        return platform::NetworkResponse{"Net", placement, true, 0.1};
    };
    struct Case {
        const char* name;
        bool fails;
        std::vector<platform::NetworkResponse> responses;
        // This is the reported value; heldCpm is what the unit keeps. They part on an empty
        // waterfall, which reports 0 while the unit holds -1 for unknown.
        double cpm;
        const char* exact;
        int lineNumber;
        // "known" is found in the table, so its 4.5 is exact. "unknown" is not, and as it came
        // second the second entry's 2.0 is taken as a prediction. The winner's line is its place
        // in the waterfall, 2 in both rows, although the table numbers "known" as 1.
        float heldCpm;
    } cases[] = {
        {"empty waterfall", false, {}, 0.0, "False", 0, -1.f},
        {"known floor", false, {line("x"), line("known")}, 4.5, "True", 2, 4.5f},
        {"unknown floor: predicted by depth", false, {line("x"), line("unknown")}, 2.0, "False", 2, 2.f},
        {"failure", true, {line("x")}, -1.0, "False", -1, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AnalyticsClient::Instance().Clear();
        Script({{"u", platform::UnitScript{}}});
        platform::UnitScript silent;
        // The script stays silent, so the only result is the one handed to the handler below.
        silent.neverAnswers = true;
        Script({{"u", silent}});
        auto ad = Make<ZR_InterstitialAd>(Unit("u"));
        if (c.fails) {
            platform::MediationError error;
            error.responses = c.responses;
            error.waterfallName = "W";
            error.latencySeconds = 0.5;
            ad->OnAdLoadFailedEvent("u", error);
        } else {
            platform::MediatedAdInfo info;
            info.adUnitId = "u";
            info.waterfallName = "W";
            info.latencySeconds = 0.5;
            info.responses = c.responses;
            ad->OnAdLoadedEvent("u", info);
        }
        const auto end = Events("ad_request_end");
        ASSERT_EQ(end.size(), 1u);
        EXPECT_EQ(Text(end[0], "status"), c.fails ? "load_failed" : "loaded");
        EXPECT_DOUBLE_EQ(Number(end[0], "cpm"), c.cpm);
        EXPECT_EQ(Text(end[0], "is_exact"), c.exact);
        EXPECT_EQ(Number(end[0], "winner_line_number"), c.lineNumber);
        // The latency goes in as 0.5 seconds and is reported in milliseconds.
        EXPECT_DOUBLE_EQ(Number(end[0], "latency"), 500.0);
        EXPECT_EQ(Text(end[0], "guid"), ad->guid);
        EXPECT_FLOAT_EQ(ad->CPM(), c.heldCpm);
        EXPECT_EQ(ad->loadFailed, c.fails);
        EXPECT_FALSE(ad->loading);
        ad->Reset();
    }
}

TEST_F(AdLoadTest, APaymentIsRecordedAndReportedThenTheCpmIsUnknownAndTheFirstLoadIsReportedOnce) {
    system->placementInfo->SetTable({{"r", {{"NetA", "line-1", 3.f, 1}}}});
    platform::UnitScript unit = Fills(0.25, 2.0);
    unit.revenue = 0.004;
    Script({{"r", unit}});
    auto ad = Make<ZR_RewardedAd>(Unit("r"));
    ASSERT_TRUE(RunUntil([&] { return ad->loaded(); }, 2.0));
    EXPECT_FLOAT_EQ(ad->CPM(), 3.f);
    EXPECT_EQ(Events("ad_firstload_rewarded").size(), 1u);
    ASSERT_TRUE(ad->Show("reward_double", {}, {}));
    // Short enough to look at the payment before a reload gives the unit a known CPM again.
    RunSeconds(0.1);
    const auto paid = Events("custom_ad_impression");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(Text(paid[0], "placement"), "reward_double");
    EXPECT_EQ(Text(paid[0], "guid"), ad->guid);
    EXPECT_EQ(Text(paid[0], "as_reward"), "False");
    // The record is empty until a first payment, so this has to stop the test before the lines
    // below read through it.
    ASSERT_TRUE(system->revenueData->Record().rewarded);
    EXPECT_EQ(system->revenueData->Record().rewarded->payments, 1);
    EXPECT_DOUBLE_EQ(system->revenueData->Record().rewarded->total, 0.004);
    // The payment uses up the loaded ad's value, and -1 stands for unknown until the next load.
    EXPECT_FLOAT_EQ(ad->CPM(), -1.f);
    ASSERT_TRUE(RunUntil([&] { return ad->loaded(); }, 5.0)) << "reloaded a second after the close";
    EXPECT_EQ(Events("ad_firstload_rewarded").size(), 1u) << "the first-load report comes once";
    // One end for the first load and one for the reload, which shows that the reload was reported
    // but not as a first load.
    EXPECT_EQ(Events("ad_request_end").size(), 2u);
}

}  // namespace
}  // namespace monetization
