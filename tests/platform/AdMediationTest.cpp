/*
 * Drives the ad mediation singleton with small JSON scripts that set the delay and outcome of an
 * answer, and with a clock the tests move by hand. A test sets a script and a listener, makes its
 * calls and then polls; callbacks arrive from Poll, not from inside the call. The fixture restarts
 * the singleton around a test, because its script, listeners and loaded ads would otherwise carry
 * over. The last tests cover the script file in the data folder and the header bidding singleton,
 * which has its own script and its own Poll.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/core/EngineLog.h"
#include "engine/io/Paths.h"
#include "platform/MediationScriptAsset.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        M().Restart();
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous_ = engine::SetLogSink([this](engine::LogSeverity, std::string_view m) { log.emplace_back(m); });
    }
    void TearDown() override {
        engine::SetLogSink(std::move(previous_));
        // An empty path detaches the call file, so later tests do not write to it.
        M().SetFile({});
        M().Restart();
        M().SetScript({});
    }
    static AdMediation& M() { return AdMediation::Instance(); }
    // The name passed to Read is what a log line about a bad unit quotes.
    void Script(const char* text) { M().SetScript(MediationScript::Read(Json::parse(text), "test_script.json")); }
    // Polls in steps of 0.1 s up to `until`.
    void RunTo(double until) {
        // The clock runs on from one call to the next and stops one step past `until`. The 1e-9
        // absorbs rounding: 0.1 added three times is slightly more than 0.3, so without it
        // RunTo(0.3) would skip its last poll.
        for (; now_ <= until + 1e-9; now_ += 0.1) M().Poll(now_);
    }

    std::vector<std::string> log;
    double now_ = 0.0;
    engine::LogSink previous_;
};

TEST_F(AdMediationTest, InitialisationAnswersAfterTheScriptedDelayOrNever) {
    struct Case { const char* script; bool answers; };
    const Case cases[] = {
        {R"({"initialized": {"latency": 0.5}})", true},
        {R"({"initialized": {"answers": false}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        M().Restart();
        // The clock starts again together with the restarted singleton, so the scripted delay
        // counts from zero in both cases.
        now_ = 0.0;
        Script(c.script);
        int answered = 0;
        M().SetInitializedCallback([&answered] { ++answered; });
        M().Initialize({"a", "b"});
        M().Initialize({"a", "b"});  // one in flight is not asked twice
        RunTo(0.3);
        EXPECT_EQ(answered, 0);
        RunTo(2.0);
        EXPECT_EQ(answered, c.answers ? 1 : 0);
        EXPECT_EQ(M().IsInitialized(), c.answers);
        // The call is recorded with its unit ids even when the script gives no answer.
        EXPECT_EQ(M().Calls("initialize").at(0)["unit_ids"], Json::parse(R"(["a","b"])"));
    }
}

// Three loads start at the same time but answer by their own delay, not in call order: "empty" at
// 0.5 s, "fill" at 1.0 s and "mute" not at all. Stopping at 0.9 s therefore shows the failure
// alone.
TEST_F(AdMediationTest, LoadsAnswerPerUnitScriptWithTheirWaterfall) {
    Script(R"({"units": {
        "fill": {"latency": 1.0, "revenue": 0.02, "responses": [
            {"network": "A", "placement_id": "a-1"}, {"network": "B", "placement_id": "b-7"}]},
        "empty": {"fill": false, "latency": 0.5, "responses": [{"network": "A", "placement_id": "a-2"}]},
        "mute": {"never_answers": true}}})");
    std::vector<MediatedAdInfo> loaded;
    std::vector<std::pair<std::string, MediationError>> failed;
    MediationListener listener;
    listener.onLoaded = [&](const MediatedAdInfo& info) { loaded.push_back(info); };
    listener.onLoadFailed = [&](const std::string& id, const MediationError& e) { failed.emplace_back(id, e); };
    M().SetListener(AdFormat::Interstitial, listener);
    for (const char* id : {"fill", "empty", "mute"}) M().Load(AdFormat::Interstitial, id);
    EXPECT_TRUE(loaded.empty() && failed.empty()) << "no callback inside the call";
    RunTo(0.9);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].first, "empty");
    EXPECT_EQ(failed[0].second.code, AdMediation::kNoFillCode);
    ASSERT_EQ(failed[0].second.responses.size(), 1u);
    // Without a fill the scripted networks are still listed, marked as not filled.
    EXPECT_FALSE(failed[0].second.responses[0].filled);
    EXPECT_TRUE(loaded.empty());
    RunTo(10.0);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].adUnitId, "fill");
    // The last response of the waterfall is the one that fills and names the ad: A is passed over,
    // and B with its placement b-7 wins.
    EXPECT_EQ(loaded[0].networkName, "B");
    EXPECT_EQ(loaded[0].networkPlacement, "b-7");
    EXPECT_DOUBLE_EQ(loaded[0].revenue, 0.02);
    ASSERT_EQ(loaded[0].responses.size(), 2u);
    EXPECT_FALSE(loaded[0].responses[0].filled);
    EXPECT_TRUE(loaded[0].responses[1].filled);
    EXPECT_TRUE(M().IsReady(AdFormat::Interstitial, "fill"));
    EXPECT_FALSE(M().IsReady(AdFormat::Interstitial, "mute")) << "never answers";
    EXPECT_FALSE(M().IsReady(AdFormat::Rewarded, "fill")) << "ready per format";
}

// Times count from the Show that follows the load: the display and its revenue come first, the
// reward after 2 s and the hiding after 3 s. Polling to 1.0 s catches the first part, polling to
// 5.0 s the rest.
TEST_F(AdMediationTest, ShowRunsDisplayRevenueRewardAndHideOrFailsItsDisplay) {
    Script(R"({"units": {
        "good": {"latency": 0.1, "revenue": 0.03, "show_seconds": 3.0, "reward_after": 2.0},
        "bad": {"latency": 0.1, "display_fails": true}}})");
    std::vector<std::string> events;
    MediationListener listener;
    listener.onDisplayed = [&](const MediatedAdInfo& i) { events.push_back("displayed " + i.placement); };
    listener.onRevenuePaid = [&](const MediatedAdInfo& i) { events.push_back("revenue " + std::to_string(i.revenue)); };
    listener.onReward = [&](const MediatedAdInfo&) { events.push_back("reward"); };
    listener.onHidden = [&](const MediatedAdInfo&) { events.push_back("hidden"); };
    listener.onDisplayFailed = [&](const MediatedAdInfo& i, const MediationError&) {
        events.push_back("failed " + i.adUnitId);
    };
    M().SetListener(AdFormat::Rewarded, listener);
    // Showing a unit that is not loaded is dropped: it reports no display failure, and it is not
    // kept for when the load completes.
    M().Show(AdFormat::Rewarded, "good", "too_early");
    M().Load(AdFormat::Rewarded, "good");
    M().Load(AdFormat::Rewarded, "bad");
    RunTo(0.5);
    EXPECT_TRUE(events.empty()) << "a unit not loaded shows nothing";
    M().Show(AdFormat::Rewarded, "good", "reward_double");
    M().Show(AdFormat::Rewarded, "bad", "reward_double");
    // Readiness ends inside Show itself, before the next poll, so one load cannot be shown twice.
    EXPECT_FALSE(M().IsReady(AdFormat::Rewarded, "good")) << "spent by its show";
    RunTo(1.0);
    // std::to_string gives the expected text the same six decimals as the listener's.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed reward_double", "revenue " + std::to_string(0.03),
                                                "failed bad"}));
    RunTo(5.0);
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(events[3], "reward");
    EXPECT_EQ(events[4], "hidden");
}

// One bad unit does not spoil the script: the fault is logged once, when the script is read, and
// "fine" keeps its own settings.
TEST_F(AdMediationTest, AScriptUnitThatDoesNotReadIsLoggedAndAnswersNoFill) {
    Script(R"({"units": {"broken": {"latency": "soon"}, "fine": {"latency": 0.2}}})");
    ASSERT_EQ(log.size(), 1u);
    for (const char* part : {"test_script.json", "broken", "\"latency\""})
        EXPECT_NE(log[0].find(part), std::string::npos) << log[0];
    int failed = 0, loaded = 0;
    MediationListener listener;
    listener.onLoaded = [&](const MediatedAdInfo&) { ++loaded; };
    listener.onLoadFailed = [&](const std::string&, const MediationError&) { ++failed; };
    M().SetListener(AdFormat::Banner, listener);
    // Creating a banner starts its load without a call to Load, so the listener has to be set
    // beforehand.
    M().CreateBanner("broken");
    M().CreateBanner("fine");
    RunTo(3.0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdMediationTest, TheFileHoldsEveryCallWithTheConsentStateAndNoSdkKey) {
    testing_support::TempFolder folder{"mediation"};
    const auto path = folder.path() / AdMediation::kFileName;
    ASSERT_TRUE(M().SetFile(path));
    M().SetSdkKey("secret-sdk-key");
    M().SetConsentState("granted");
    M().SetLocalExtraParameter(AdFormat::Banner, "u", "hb_response", "opaque");
    M().ShowMediationDebugger();
    // Detaches the file before it is read back, so that its lines are complete on disk.
    M().SetFile({});
    std::ifstream in(path);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    // Four calls make four lines in call order. The consent on a line is the state when that call
    // was made, so the first says unset and the third granted.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["call"], "set_sdk_key");
    EXPECT_EQ(lines[0]["consent"], "unset");
    // Searches the whole line, so the key may not turn up under any field name.
    EXPECT_EQ(lines[0].dump().find("secret"), std::string::npos);
    EXPECT_EQ(lines[2]["call"], "local_extra");
    EXPECT_EQ(lines[2]["value"], "opaque");
    EXPECT_EQ(lines[2]["consent"], "granted");
    EXPECT_EQ(lines[3]["call"], "show_mediation_debugger");
}

TEST_F(AdMediationTest, AScriptInTheDataFolderReplacesTheShippedOneWhole) {
    testing_support::TempFolder folder{"script"};
    engine::Paths::SetDataFolder(folder.path());
    MediationScriptAsset shipped;
    shipped.initialized = Json::parse(R"({"latency": 2.5})");
    shipped.units = Json::parse(R"({"u": {"latency": 4}})");
    shipped.Apply();
    EXPECT_DOUBLE_EQ(M().Script().initializedLatency, 2.5);
    EXPECT_DOUBLE_EQ(M().Script().For("u").latency, 4.0);
    // The temporary stream closes at the end of the statement, so the text is on disk before Apply
    // looks for it.
    std::ofstream(folder.path() / MediationScript::kFileName) << R"({"units": {"v": {"fill": false}}})";
    shipped.Apply();
    // Nothing is merged: the file does not mention the initialisation delay or "u", so both fall
    // back to the defaults, not to the shipped 2.5 and 4.
    EXPECT_DOUBLE_EQ(M().Script().initializedLatency, MediationScript{}.initializedLatency);
    EXPECT_DOUBLE_EQ(M().Script().For("u").latency, UnitScript{}.latency);
    EXPECT_FALSE(M().Script().For("v").fill);
    std::ofstream(folder.path() / MediationScript::kFileName) << "{not json";
    shipped.Apply();
    EXPECT_DOUBLE_EQ(M().Script().initializedLatency, 2.5) << "an unreadable copy leaves the shipped script";
    // The data folder is global, and the temporary one goes away with this test.
    engine::Paths::SetDataFolder({});
}

TEST_F(AdMediationTest, HeaderBidsAnswerAfterTheScriptedLatencyWithAResponseOrTheError) {
    HeaderBidding& hb = HeaderBidding::Instance();
    struct Case { const char* script; bool start; bool ok; const char* error; };
    const Case cases[] = {
        {R"({"header_bidding": {"latency": 0.3}})", true, true, ""},
        {R"({"header_bidding": {"latency": 0.3, "error": "no bid"}})", true, false, "no bid"},
        {R"({"header_bidding": {"latency": 0.3}})", false, false, "not started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Also undoes Start from the row before, without which the "not started" row would find
        // bidding started. The polled time goes back to 0.2 for the next row as well.
        hb.Restart();
        hb.SetScript(MediationScript::Read(Json::parse(c.script), "test"));
        if (c.start) hb.Start("app");
        std::vector<BidResult> results;
        hb.RequestBid("slot", 320, 50, [&results](const BidResult& r) { results.push_back(r); });
        hb.Poll(0.2);
        EXPECT_TRUE(results.empty());
        // A bid is due as soon as the polled time reaches the latency, 0.3 itself included. The
        // "not started" error takes the same way through Poll and does not come back inside the
        // request.
        hb.Poll(0.3);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].ok, c.ok);
        EXPECT_EQ(results[0].error, c.error);
        EXPECT_EQ(results[0].response.empty(), !c.ok);
    }
    hb.Restart();
    hb.SetScript({});
}

}  // namespace
}  // namespace platform
