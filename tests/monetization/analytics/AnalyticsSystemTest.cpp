/*
 * Checks what AnalyticsSystem sends: event names, parameter order and value kinds, user
 * properties, revenue steps and click milestones. The fixture wires the system to a fake device,
 * stored variables and an attribution system, and the tests then call its methods and read back
 * what the analytics and attribution clients recorded. Tests about start-up must go through
 * Initialize and enough frames for the drawn delay, while the others call the event methods
 * directly. Restart plays a new process: stored variables keep their values, whereas attempt
 * counters begin again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../FirstRunProperties.h"

#include "../FakeDevice.h"
#include "../MonetizationFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/io/Culture.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "monetization/analytics/AttributionSystem.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"
#include "services/connectivity/InternetReachability.h"
#include "services/localization/LanguageVariable.h"

namespace monetization {
namespace {

using platform::AnalyticsClient;
using platform::AnalyticsParams;
using Text = std::string;

// The two values differ and both have a fraction, so a test can tell which timer was read and that
// the fraction is cut off: 41.9 is reported as 41 and 12.5 as 12.
struct FixedTimers : IAdTimers {
    float InterstitialSecondsSinceLastShow() const override { return 41.9f; }
    float RewardedSecondsSinceLastShow() const override { return 12.5f; }
};

class AnalyticsSystemTest : public testing::MonetizationFixture {
protected:
    void Build() override {
        tier = Assets().Create<PerformanceAdjustmentSystem>("PerformanceAdjustmentSystem");
        tier->deviceInfo = &device;
        // Some tests send memory events without initializing the analytics, so the tier is made
        // ready here, after it has been given the device.
        tier->Initialize();
        config = Assets().Create<ZamrockGameConfig_Attribution>("GameConfig_Attribution");
        // The click counts are the ones at which a milestone event is expected too, so one click
        // can show both the event and its token.
        config->adjustClickEvents = {{1, "tok1"}, {3, "tok3"}, {7, "tok7"}, {14, "tok14"}};
        attribution = Assets().Create<AttributionSystem>("AttributionSystem");
        reachability = Assets().Create<services::InternetReachability>("InternetReachability");
        language = Stored<services::LanguageVariable>("Settings_Language", "Settings_Language");
        level = Stored<framework::IntVariable>("PlayerData_CurrentLevel", "PlayerData_CurrentLevel");
        clicks = Stored<framework::IntVariable>("AdsClicked", "AdsClicked");
        firstOpen = Stored<framework::LongVariable>("FirstOpenTimestamp", "FirstOpenTimestamp");
        remoteTest = Stored<framework::StringVariable>("RemoteConfigTest", "remote_config_test");
        revenueTier = Stored<framework::IntVariable_Configurable>("RevenueTier", "revenue_tier");
        cached = Stored<framework::FloatVariable>("CachedRevenueGenerated", "CachedRevenueGenerated");
        analytics = Assets().Create<AnalyticsSystem>("AnalyticsSystem");
        analytics->performanceAdjustmentSystem = tier;
        analytics->attribution = attribution;
        analytics->reachability = reachability;
        analytics->language = language;
        analytics->levelVariable = level;
        analytics->adsClickedVariable = clicks;
        analytics->firstOpenTimestamp = firstOpen;
        analytics->remoteConfigTestVariable = remoteTest;
        analytics->revenueTier = revenueTier;
        analytics->chachedRevenueGenerated = cached;
    }
    // Initialize, then the frames of its drawn delay; true once it reported.
    bool Start() {
        analytics->Initialize();
        // The longest delay is 1 s, or 60 frames. The limit of 70 leaves some room and turns a
        // system that does not report into a false result instead of an endless loop.
        for (int frame = 0; frame < 70 && !analytics->Initialized(); ++frame) Frame();
        return analytics->Initialized();
    }
    // Returns copies in sending order, so a result stays usable after the client is cleared.
    static std::vector<platform::AnalyticsEvent> Named(const std::string& name) {
        std::vector<platform::AnalyticsEvent> out;
        for (auto& e : Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    static int Count(const std::string& name) { return static_cast<int>(Named(name).size()); }
    // Reads one JSON document per line. A file that cannot be opened gives an empty list, while a
    // malformed line throws and fails the test.
    static std::vector<nlohmann::json> FileLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // The texts all differ, so a swapped field shows up in a comparison, for example "np-1" for
    // the network's placement against "ip-1" for the other one. The "INTER" format is not what
    // events carry: they are expected to hold the format passed by the caller.
    static AdInfo Ad() {
        AdInfo ad;
        ad.adUnitIdentifier = "unit-7";
        ad.adFormat = "INTER";
        ad.networkName = "NetA";
        ad.networkPlacement = "np-1";
        ad.placement = "ip-1";
        ad.creativeIdentifier = "cr-9";
        ad.revenue = 0.017;
        ad.dspName = "dsp-x";
        ad.waterfallName = "wf";
        ad.waterfallTestName = "wf-test";
        return ad;
    }

    // The tier holds the address of this object, so it must live as long as the tier is in use.
    testing::FakeDevice device;
    PerformanceAdjustmentSystem* tier = nullptr;
    ZamrockGameConfig_Attribution* config = nullptr;
    AttributionSystem* attribution = nullptr;
    services::InternetReachability* reachability = nullptr;
    services::LanguageVariable* language = nullptr;
    framework::IntVariable* level = nullptr;
    framework::IntVariable* clicks = nullptr;
    framework::LongVariable* firstOpen = nullptr;
    framework::StringVariable* remoteTest = nullptr;
    framework::IntVariable_Configurable* revenueTier = nullptr;
    framework::FloatVariable* cached = nullptr;
    AnalyticsSystem* analytics = nullptr;
};

// The parameters are an ordered list, so comparing with this checks order as well as content. The
// LL suffix matters: the same number held as a double would be another kind of value and compare
// unequal.
const AnalyticsParams kMemory = {{"total_reserved_memory", 300LL},
                                 {"total_allocated_memory", 200LL},
                                 {"total_unused_reserved_memory", 100LL},
                                 {"total_memory", 4096LL},
                                 {"available_memory", 1500LL}};

TEST_F(AnalyticsSystemTest, AFirstRunSetsTheDeviceAndInstallPropertiesInOrder) {
    // Set before Start because the properties are sent during it. The size comes back with 2400
    // first, as "2400x1080".
    E().Headless()->SetScreenSize(1080, 2400);
    const auto file = folder.path() / AnalyticsClient::kFileName;
    AnalyticsClient::Instance().SetFile(file);
    remoteTest->SetValue("variant_b");
    // Float texts are data: a player's decimal comma never reaches them.
    const engine::Culture before = engine::Culture::Current();
    ASSERT_TRUE(engine::Culture::SetCurrent("de-DE"));
    // The result is kept and asserted only after the culture is put back. A failing ASSERT returns
    // at once and would otherwise leave "de-DE" in force for the tests that follow.
    const bool started = Start();
    engine::Culture::SetCurrent(before);
    ASSERT_TRUE(started);
    AnalyticsClient::Instance().SetFile({});

    std::vector<std::string> names;
    std::map<std::string, nlohmann::json> values;
    // The file mixes events and properties in the order they were sent. The vector keeps the
    // property order, repeats included, while the map serves to look up a value by name.
    for (const auto& line : FileLines(file)) {
        if (line["type"] != "user_property") continue;
        names.push_back(line["name"]);
        values[line["name"]] = line["value"];
    }
    EXPECT_EQ(names, monetization::testing::kFirstRunProperties);
    const std::string stamp = std::to_string(firstOpen->Value());
    EXPECT_GT(firstOpen->Value(), 1700000000);
    EXPECT_EQ(values["custom_first_open_a"], stamp);
    EXPECT_EQ(values["custom_first_open_b"], stamp);
    const int cohort = std::stoi(values["split_test_cohort"].get<std::string>());
    EXPECT_TRUE(cohort >= 1 && cohort <= 100) << cohort;
    // The map also yields null for a name it lacks, so whether this property was sent is settled
    // by the comparison of names above.
    EXPECT_TRUE(values["split_test_name"].is_null());
    EXPECT_EQ(values["screen_resolution"], "2400x1080");
    EXPECT_EQ(values["screen_dpi"], "420");
    EXPECT_EQ(values["performance_ram_total"], "4096");
    EXPECT_EQ(values["performance_score_ram"], "8");
    EXPECT_EQ(values["performance_score_gpu"], "5.625");
    // A search from position 0 that returns 0 is a prefix test, which leaves the last digits of
    // the repeating fractions open. The figures hang together: 8 + 5.625 + 9.33333 gives the total
    // 22.9583, and the average 3.82638 is a sixth of it. A decimal comma would break the match.
    EXPECT_EQ(values["performance_score_cpu"].get<std::string>().rfind("9.33333", 0), 0u);
    EXPECT_EQ(values["performance_score_average"].get<std::string>().rfind("3.82638", 0), 0u);
    EXPECT_EQ(values["performance_score_total"].get<std::string>().rfind("22.9583", 0), 0u);

    const auto start = Named("memory_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].params, kMemory);
    const auto test = Named("remote_config_test");
    ASSERT_EQ(test.size(), 1u);
    EXPECT_EQ(test[0].params,
              (AnalyticsParams{{"result", Text("variant_b")}, {"delay", double(analytics->firstSessionInitDelay)}}));

    // A second process sets none, and still reports its start.
    Restart();
    EXPECT_EQ(firstOpen->Value(), std::stoll(stamp));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(AnalyticsClient::Instance().UserProperties().empty());
    // One and not two, although the first run sent this event as well: after Restart the client's
    // record holds just the new run.
    EXPECT_EQ(Count("memory_start"), 1);
    EXPECT_EQ(Count("remote_config_test"), 1);
}

TEST_F(AnalyticsSystemTest, ItIsInitialisedOnlyAfterTheDrawnDelay) {
    // The frame counts are the delays at 60 frames a second, rounded up: 0.66 s is 39.6 frames,
    // hence 40, and 0.83 s is 49.8, hence 50. The lookup needs the exact float, so a delay outside
    // these three stops the test.
    const std::map<float, int> framesFor = {{0.66f, 40}, {0.83f, 50}, {1.f, 60}};
    std::set<float> seen;
    // The delay is drawn anew in each run, so the loop repeats until the three values have turned
    // up. With even odds, 40 runs would miss one of them about three times in ten million.
    for (int run = 0; run < 40 && seen.size() < 3; ++run) {
        Restart();
        analytics->Initialize();
        const float delay = analytics->firstSessionInitDelay;
        ASSERT_TRUE(framesFor.count(delay)) << delay;
        seen.insert(delay);
        const int frames = framesFor.at(delay);
        // Leaves a margin of one frame around the expected moment. For 0.66 s the system must
        // still be waiting after 38 frames and be done after 41.
        Frames(frames - 2);
        EXPECT_FALSE(analytics->Initialized()) << delay;
        EXPECT_EQ(Count("remote_config_test"), 0) << delay;
        Frames(3);
        EXPECT_TRUE(analytics->Initialized()) << delay;
        ASSERT_EQ(Count("remote_config_test"), 1) << delay;
        EXPECT_EQ(std::get<double>(Named("remote_config_test")[0].params[1].second), double(delay));
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Every entry point's event: its name, its parameters in order, and each
// value's kind (integers as int64, truth values as "True"/"False" texts).
TEST_F(AnalyticsSystemTest, EveryEventHasItsExactNameParametersAndKinds) {
    level->SetValue(17);
    language->SetValue(engine::SystemLanguage::German);
    reachability->hasInternet = true;
    const FixedTimers timers;
    analytics->adTimers = &timers;
    // Zero turns the revenue steps off. Otherwise the paid impression could add revenue events and
    // no longer match its single expected one.
    revenueTier->SetValue(0);
    const AdInfo ad = Ad();
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::pair<std::string, AnalyticsParams>> expected;
    };
    // Each case lists the complete output of one call, so an extra event fails as surely as a
    // missing one. The cases share one system: attempt number 1 and the first-click milestone hold
    // because no earlier case makes an attempt or a click. A second attempt with the same format
    // and placement would have to expect 2.
    const Case cases[] = {
        {"request start", [&] { analytics->AdRequestStartEvent("g1", "unit-1", "banner"); },
         {{"ad_request_start", {{"guid", Text("g1")}, {"format", Text("banner")}, {"ad_unit_id", Text("unit-1")}}}}},
        {"request end",
         [&] { analytics->AdRequestEndEvent("g2", "unit-2", "rewarded", "wf", "loaded", 4, 812.5, "NetB", 3, 1.25, true); },
         {{"ad_request_end",
           {{"guid", Text("g2")}, {"format", Text("rewarded")}, {"ad_unit_id", Text("unit-2")},
            {"waterfall_name", Text("wf")}, {"status", Text("loaded")}, {"latency", 812.5},
            {"winner_network", Text("NetB")}, {"winner_line_number", 3LL}, {"cpm", 1.25}, {"is_exact", Text("True")}}}}},
        {"first load", [&] { analytics->AdFirstLoadEvent("interstitial", 2.5, 1.75); },
         {{"ad_firstload_interstitial", {{"loaded_at", 2.5}, {"load_called_at", 1.75}}}}},
        {"high cpm loaded", [&] { analytics->AdLoaded_HighCPM("rewarded", 3); },
         {{"high_cpm_loaded", {{"type", Text("rewarded")}, {"priority", Text("3")}}}}},
        {"high cpm shown", [&] { analytics->AdShown_HighCPM("interstitial", 2); },
         {{"high_cpm_shown", {{"type", Text("interstitial")}, {"priority", Text("2")}}}}},
        {"show attempt",
         [&] {
             // Some expected values are not arguments. The rewarded format picks the rewarded
             // timer, whose 12.5 becomes 12, the internet flag comes from the reachability object,
             // and the attempt number from the system's own counter.
             analytics->AdAttemptEvent("g3", "unit-3", "rewarded", "wf", "reward_double", 17, "shown", 300, 45, "cr-1",
                                       "NetC", 2, true);
         },
         {{"ad_show_attempt",
           {{"guid", Text("g3")}, {"format", Text("rewarded")}, {"ad_unit_id", Text("unit-3")},
            {"waterfall_name", Text("wf")}, {"placement", Text("reward_double")}, {"status", Text("shown")},
            {"network", Text("NetC")}, {"level", 17LL}, {"seconds_since_start", 300LL},
            {"seconds_since_last_ad", 12LL}, {"seconds_since_last_load_call", 45LL}, {"attempt_number", 1LL},
            {"creative_id", Text("cr-1")}, {"load_attempts", 2LL}, {"has_internet", Text("True")},
            {"as_reward", Text("True")}}}}},
        {"paid impression", [&] { analytics->SendPaidEvent(ad, "level_complete", "g4", "interstitial", false); },
         {{"custom_ad_impression",
           {{AnalyticsClient::kParamAdFormat, Text("interstitial")}, {AnalyticsClient::kParamValue, 0.017},
            {AnalyticsClient::kParamCreativeName, Text("cr-9")}, {AnalyticsClient::kParamCurrency, Text("USD")},
            {"guid", Text("g4")}, {"ad_unit_id", Text("unit-7")}, {"placement", Text("level_complete")},
            {"level", 17LL}, {"network", Text("NetA")}, {"ad_info_network_placement", Text("np-1")},
            {"ad_info_placement", Text("ip-1")}, {"as_reward", Text("False")}, {"dsp", Text("dsp-x")},
            {"waterfall_name", Text("wf")}, {"waterfall_test_name", Text("wf-test")}}}}},
        {"first click", [&] { analytics->OnAdsClicked(ad, "g5", "banner", "banner_main"); },
         {{"c_ad_clicked_1", {}},
          {"c_ad_clicked",
           {{"guid", Text("g5")}, {"network", Text("NetA")}, {AnalyticsClient::kParamAdFormat, Text("banner")},
            {AnalyticsClient::kParamCreativeName, Text("cr-9")}, {"ad_unit_id", Text("unit-7")},
            {"placement", Text("banner_main")}}}}},
        {"review", [&] { analytics->SendAppReviewEvent(4); },
         {{"review", {{"level", 17LL}, {"rating", 4LL}, {"locale", Text("German")}}}}},
        {"tutorial", [&] { analytics->TutorialCompleted("pour"); }, {{"tutorial_pour", {}}}},
        {"download", [&] { analytics->LogAddressableDownload(false, "Bottles/3"); },
         {{"addressables_download", {{"success", Text("False")}, {"path", Text("Bottles/3")}}}}},
        {"load", [&] { analytics->LogAddressableLoad(true, "Backgrounds/2[1]"); },
         {{"addressables_load", {{"success", Text("True")}, {"path", Text("Backgrounds/2[1]")}}}}},
        {"memory", [&] { analytics->SendMemoryEvent("memory_start"); }, {{"memory_start", kMemory}}},
        {"low memory", [&] { analytics->SendLowMemoryEvent(); }, {{"memory_low", kMemory}}},
    };
    for (const Case& c : cases) {
        // Clearing lets the events of this case start at index 0. It empties the client's record
        // but not the counters inside the analytics system.
        AnalyticsClient::Instance().Clear();
        c.call();
        const auto events = Events();
        // This must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(events.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].name, c.expected[i].first) << c.name;
            EXPECT_EQ(events[i].params, c.expected[i].second) << c.name << ": " << events[i].name;
        }
    }
}

TEST_F(AnalyticsSystemTest, UnsetLevelAndNoTimersReportMinusOneAndZero) {
    analytics->levelVariable = nullptr;
    analytics->AdAttemptEvent("g", "u", "interstitial", "wf", "level_complete", 3, "refused", 1, 2, "c", "n", 0, false);
    analytics->SendAppReviewEvent(5);
    // Positions follow the attempt event's order in the table test above: 9 is the time since the
    // last ad, 11 the attempt number and 14 the internet flag. Inserting a parameter before them
    // means changing these indexes.
    EXPECT_EQ(Named("ad_show_attempt").at(0).params[9], (std::pair<std::string, platform::AnalyticsValue>{
                                                             "seconds_since_last_ad", 0LL}));
    EXPECT_EQ(Named("ad_show_attempt").at(0).params[14].second, platform::AnalyticsValue(Text("False")));
    EXPECT_EQ(Named("review").at(0).params[0].second, platform::AnalyticsValue(-1LL));

    const FixedTimers timers;
    analytics->adTimers = &timers;  // an interstitial reads the interstitial timer, whole seconds
    // The record was not cleared, so this second attempt is found at index 1.
    analytics->AdAttemptEvent("g", "u", "interstitial", "wf", "level_complete", 3, "refused", 1, 2, "c", "n", 0, false);
    EXPECT_EQ(Named("ad_show_attempt").at(1).params[9].second, platform::AnalyticsValue(41LL));
}

TEST_F(AnalyticsSystemTest, AttemptCountersCountPerFormatAndPlacementForOneRun) {
    // Sends one attempt and returns the attempt number it reported, at position 11. The client is
    // cleared first so that index 0 is this attempt.
    auto attempt = [&](const char* format, const char* placement) {
        AnalyticsClient::Instance().Clear();
        analytics->AdAttemptEvent("g", "u", format, "wf", placement, 1, "s", 0, 0, "c", "n", 0, false);
        return std::get<long long>(Events().at(0).params[11].second);
    };
    EXPECT_EQ(attempt("interstitial", "level_complete"), 1);
    EXPECT_EQ(attempt("interstitial", "level_complete"), 2);
    EXPECT_EQ(attempt("interstitial", "app_resume"), 1);
    EXPECT_EQ(attempt("rewarded", "level_complete"), 1);
    // Gives 3 even though other pairs were counted in between, so each pair of format and
    // placement has its own counter.
    EXPECT_EQ(attempt("interstitial", "level_complete"), 3);
    Restart();
    EXPECT_EQ(attempt("interstitial", "level_complete"), 1);
}

TEST_F(AnalyticsSystemTest, RevenueTiersAreSentPerFullStepAndTheRemainderIsKept) {
    revenueTier->SetValue(10);
    cached->SetValue(0.004f);
    AdInfo ad = Ad();
    ad.revenue = 0.017;
    // The tier is in thousandths, so 10 means a step of 0.010. The kept 0.004 plus 0.017 makes
    // 0.021, which holds two full steps and leaves 0.001.
    analytics->SendPaidEvent(ad, "reward_double", "g", "rewarded", true);
    EXPECT_EQ(Count("revenue_10"), 2);
    EXPECT_TRUE(Named("revenue_10")[0].params.empty());
    EXPECT_NEAR(cached->Value(), 0.001f, 1e-5f);
    const auto revenues = platform::AttributionClient::Instance().Records();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0]["call"], "ad_revenue");
    EXPECT_EQ(revenues[0]["source"], platform::AttributionClient::kSourceMediation);
    // Attribution gets the impression's own revenue, without the kept remainder, and the placement
    // named by the caller rather than either one in the ad info.
    EXPECT_EQ(revenues[0]["revenue"], 0.017);
    EXPECT_EQ(revenues[0]["currency"], "USD");
    EXPECT_EQ(revenues[0]["network"], "NetA");
    EXPECT_EQ(revenues[0]["placement"], "reward_double");

    Restart();
    EXPECT_NEAR(cached->Value(), 0.001f, 1e-5f);
    revenueTier->SetValue(0);  // off: none sent, the remainder still grows
    ad.revenue = 0.05;
    analytics->SendPaidEvent(ad, "reward_double", "g", "rewarded", true);
    EXPECT_EQ(Count("revenue_0"), 0);
    EXPECT_NEAR(cached->Value(), 0.051f, 1e-5f);
    revenueTier->SetValue(25);  // 0.025 a step: two of them in 0.061
    ad.revenue = 0.01;
    analytics->SendPaidEvent(ad, "reward_double", "g", "rewarded", true);
    EXPECT_EQ(Count("revenue_25"), 2);
    // The 0.051 gathered while the steps were off still counts: with 0.01 more it is 0.061, and
    // two steps of 0.025 leave 0.011.
    EXPECT_NEAR(cached->Value(), 0.011f, 1e-5f);
    // Emptied so that the sum is exactly 0.5. That number has an exact binary form, which allows
    // the comparison with zero below to do without a tolerance.
    cached->SetValue(0.f);
    revenueTier->SetValue(500);  // exactly one step: sent, nothing left
    ad.revenue = 0.5;
    analytics->SendPaidEvent(ad, "reward_double", "g", "rewarded", true);
    EXPECT_EQ(Count("revenue_500"), 1);
    EXPECT_EQ(cached->Value(), 0.f);
}

TEST_F(AnalyticsSystemTest, ClickMilestonesAndTheirAttributionTokens) {
    const AdInfo ad = Ad();
    std::vector<int> milestones;
    std::vector<std::string> tokens;
    for (int click = 1; click <= 15; ++click) {
        // Both clients are emptied before the click, so the names and tokens read below belong to
        // this click alone.
        AnalyticsClient::Instance().Clear();
        platform::AttributionClient::Instance().Clear();
        analytics->OnAdsClicked(ad, "g", "banner", "banner_main");
        for (const auto& r : platform::AttributionClient::Instance().Records())
            if (r["call"] == "event") tokens.push_back(r["token"]);
        const auto names = EventNames();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), "c_ad_clicked") << click;
        // A second name appears at milestones only, and it comes before the general click event.
        if (names.size() == 2) {
            EXPECT_EQ(names[0], "c_ad_clicked_" + std::to_string(click));
            milestones.push_back(click);
        } else {
            EXPECT_EQ(names.size(), 1u) << click;
        }
        // The restart falls between the milestones 7 and 14. If the count were lost, click 9 would
        // be counted as the first again and send "c_ad_clicked_1", which fails the name check.
        if (click == 8) Restart();  // the count is kept
    }
    EXPECT_EQ(milestones, (std::vector<int>{1, 3, 7, 14}));
    EXPECT_EQ(clicks->Value(), 15);
    EXPECT_EQ(tokens, (std::vector<std::string>{"tok1", "tok3", "tok7", "tok14"}));
}

TEST_F(AnalyticsSystemTest, EachLowMemoryWarningIsReportedUntilReset) {
    ASSERT_TRUE(Start());
    E().Headless()->InjectLowMemory();
    // A frame follows each warning so that it can be delivered. Two warnings must give two events,
    // so the report is not limited to once per run.
    Frame();
    E().Headless()->InjectLowMemory();
    Frame();
    ASSERT_EQ(Count("memory_low"), 2);
    EXPECT_EQ(Named("memory_low")[0].params, kMemory);
    analytics->Reset();
    E().Headless()->InjectLowMemory();
    // Without this frame the unchanged count would prove nothing, as the warning might still be
    // waiting.
    Frame();
    EXPECT_EQ(Count("memory_low"), 2);
}

TEST_F(AnalyticsSystemTest, WithoutATierTheMemoryFiguresAreMinusOne) {
    analytics->performanceAdjustmentSystem = nullptr;
    analytics->SendMemoryEvent("memory_start");
    const auto events = Events();
    // Reading the value as long long also checks its kind, since std::get throws if a double or a
    // text is held.
    for (const auto& [name, value] : events.at(0).params) EXPECT_EQ(std::get<long long>(value), -1) << name;
    EXPECT_EQ(analytics->GetMemoryParametersAsDictionary().at("total_memory"), -1);
}

TEST_F(AnalyticsSystemTest, AssetLoadsAreReportedThroughTheAssetManagersInterface) {
    // Calling through the base reference shows that the interface reaches the same events as the
    // direct calls, with success and path in their right places.
    services::IAssetLoadReporter& reporter = *analytics;
    reporter.LogAddressableLoad(false, "Bottles/4");
    reporter.LogAddressableDownload(true, "Backgrounds/1[2]");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"addressables_load", "addressables_download"}));
    EXPECT_EQ(Events()[0].params, (AnalyticsParams{{"success", Text("False")}, {"path", Text("Bottles/4")}}));
    EXPECT_EQ(Events()[1].params, (AnalyticsParams{{"success", Text("True")}, {"path", Text("Backgrounds/1[2]")}}));
}

TEST(AnalyticsUniqueStringTest, HasTheLengthAndOnlyLettersAndDigits) {
    for (int length : {0, 1, 32}) {
        const std::string text = AnalyticsSystem::GenerateUniqueString(length);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(length));
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        for (char c : text) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    }
    // Two random texts of this length practically cannot be equal, so a generator that starts from
    // the same seed on every call would fail here.
    EXPECT_NE(AnalyticsSystem::GenerateUniqueString(32), AnalyticsSystem::GenerateUniqueString(32));
}

}  // namespace
}  // namespace monetization
