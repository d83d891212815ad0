/*
 * Drives an AdsSystem through start-up, a banned device, a unit list replaced at run time and a
 * resume from pause. SetUp builds the config, three unit lists and the system's variables as
 * engine assets, then enables the system; each test calls Initialize or raises the pause event
 * itself. Mediation and header bidding are process-wide singletons that record the calls they
 * receive, and the tests read those records back as JSON. Both are polled with the engine's clock,
 * so their answers arrive as frames run and not in wall-clock time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/BoolEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "monetization/ads/ZR_PlacementInfoManager.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"
#include "platform/RemoteConfigClient.h"
#include "services/connectivity/ConnectivityFixture.h"

namespace monetization {
namespace {

using Json = nlohmann::ordered_json;

// Gives each id priority 0 and no high flag, so the order of the ids is the only thing that tells
// the units apart.
AdUnits Units(std::vector<std::string> ids) {
    AdUnits units;
    for (auto& id : ids) units.adUnits.push_back({0, false, id, ""});
    return units;
}

class AdsSystemTest : public services::testing::ConnectivityFixture {
protected:
    // As the fixture's start, on a clock of 1/64 s frames: every moment is
    // then exact, so a pause of exactly the minimum measures exactly that.
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        Backend().SetStep(kStep);
        E().Scenes().CreateObject("Services")->AddComponent<framework::Dispatcher>();
        E().Loop().RunFrame();
        // Mediation and bidding outlive a single test, so they are restarted here and again in
        // TearDown; otherwise calls recorded by one test would be counted by the next.
        M().Restart();
        M().SetScript({});
        HB().Restart();
        platform::RemoteConfigClient::Instance().ResetForTest();
        E().Loop().AddPhaseHandler(engine::Phase::EarlyUpdate, [](const engine::Time& t) {
            M().Poll(t.realtimeSinceStartup);
            HB().Poll(t.realtimeSinceStartup);
        });
        auto& a = E().Assets();
        config = a.Create<ZamrockGameConfig_Ads>(AdsSystem::CONFIG_NAME);
        config->amazonAppId_Android = "hb-android";
        config->amazonAppId_iOS = "hb-ios";
        // Pairs the address of each config field with its ids, so one loop can create the list and
        // store it in the config.
        const std::pair<AdUnitsVariableConfigurable**, std::vector<std::string>> lists[] = {
            {&config->bannerUnits, {"b1", "b2"}},
            {&config->interstitialUnits, {"i1", "i2"}},
            {&config->rewardedUnits, {"r1"}},
        };
        // The first id names both the asset and its remote key: the banner list becomes "Units b1"
        // with the key "ad_units_b1".
        for (const auto& [list, ids] : lists) {
            *list = a.Create<AdUnitsVariableConfigurable>("Units " + ids[0]);
            (*list)->SetKey("ad_units_" + ids[0]);
            (*list)->SetValue(std::make_shared<AdUnits>(Units(ids)));
        }
        system = a.Create<AdsSystem>("AdsSystem");
        system->bannerAds = a.Create<ZR_BannerAdsHandler>("BannerAdsHandler");
        system->placementInfo = a.Create<ZR_PlacementInfoManager>("PlacementInfoManager");
        system->adDeviceBanned = a.Create<framework::BoolVariable_Configurable>("Banned");
        system->adDeviceBanned->SetKey("ad_device_banned");
        system->adResumeActivated = a.Create<framework::BoolVariable_Configurable>("Resume");
        system->adResumeActivated->SetValue(true);
        system->adResumeMinPauseTime = a.Create<framework::IntVariable_Configurable>("ResumePause");
        system->adResumeMinPauseTime->SetValue(30);
        system->onPause = a.Create<framework::BoolEvent>("Pause");
        // Enabled last, once the fields above are assigned. The resume test raises onPause without
        // calling Initialize, so the pause listener has to be in place from here.
        system->Enable();
    }
    void TearDown() override {
        M().Restart();
        HB().Restart();
        platform::RemoteConfigClient::Instance().ResetForTest();
        ConnectivityFixture::TearDown();
    }
    static constexpr double kStep = 1.0 / 64.0;
    static platform::AdMediation& M() { return platform::AdMediation::Instance(); }
    static platform::HeaderBidding& HB() { return platform::HeaderBidding::Instance(); }
    // Reduces the mediation records to their call names, in the order received, so a test can
    // compare a whole sequence at once.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& r : M().Records()) calls.push_back(r["call"]);
        return calls;
    }

    ZamrockGameConfig_Ads* config = nullptr;
    AdsSystem* system = nullptr;
};

TEST_F(AdsSystemTest, StartUpBidsInitialisesTheSdkAndStartsTheHandlersInTurn) {
    system->Initialize();
    // The system counts as initialised as soon as Initialize returns, while the SDK itself still
    // has no answer; the next check holds the two states apart.
    EXPECT_TRUE(system->Initialized()) << "before the SDK answers";
    EXPECT_FALSE(M().IsInitialized());
    const auto hb = HB().Records();
    ASSERT_EQ(hb.size(), 3u);
    EXPECT_EQ(hb[0], Json::parse(R"({"call": "start", "app_id": "hb-android"})"));
    EXPECT_EQ(hb[1], Json::parse(R"({"call": "mraid_policy", "policy": "custom", "versions": ["1.0", "2.0", "3.0"]})"));
    EXPECT_EQ(hb[2], Json::parse(R"({"call": "network", "network": "applovin_max"})"));
    // The order matters here: the callback is registered first and "initialize" comes last, after
    // the logging, debugger and key settings.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"set_initialized_callback", "set_verbose_logging",
                                                 "set_creative_debugger", "set_sdk_key", "initialize"}));
    EXPECT_EQ(M().Records()[1]["on"], false);
    EXPECT_EQ(M().Records()[2]["on"], false);
    // The SDK gets one flat list in the order banner, interstitial, rewarded: 2 + 2 + 1 = 5 ids.
    EXPECT_EQ(M().Records()[4]["unit_ids"], Json::parse(R"(["b1", "b2", "i1", "i2", "r1"])"));

    // Each handler starts 0.5-1 s after the previous step, the first after the SDK's answer.
    std::vector<double> at;
    // The size of `at` is the step being waited for, so a moment is recorded only after the one
    // before it. Two handlers starting together would leave a gap near zero and fail the lower
    // bound below.
    ASSERT_TRUE(Until([&] {
        if (at.empty() && M().IsInitialized()) at.push_back(Now());
        if (at.size() == 1 && system->bannerAds->System() == system) at.push_back(Now());
        if (at.size() == 2 && system->interstitialAds.System() == system) at.push_back(Now());
        if (at.size() == 3 && system->rewardedAds.System() == system) at.push_back(Now());
        return at.size() == 4;
    }));
    for (std::size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 0.5 - 1e-6) << i;
        // A start is seen on a frame boundary, so the upper bound allows one and a half frames
        // more: 1.0 + 1.5/64, about 1.023 s.
        EXPECT_LE(at[i] - at[i - 1], 1.0 + 1.5 * kStep) << i;
    }
    const auto starts = M().Calls("handler_start");
    EXPECT_EQ(starts[0]["format"], "banner");
    EXPECT_EQ(starts[1]["format"], "interstitial");
    EXPECT_EQ(starts[2]["format"], "rewarded");
    EXPECT_EQ(system->bannerAds->Units().size(), 2u);
    EXPECT_EQ(system->interstitialAds.Units().size(), 2u);
    EXPECT_EQ(system->rewardedAds.Units().size(), 1u);
}

TEST_F(AdsSystemTest, ABannedDeviceInitialisesTheSdkButStartsNothingAndReportsAtTheNextDrain) {
    platform::RemoteConfigClient::Instance().SetValuesForTest({{"ad_device_banned", "true"}});
    // The remote value reaches the variable through Sync, which has to come before Initialize
    // reads the ban.
    system->adDeviceBanned->Sync(false);
    system->placementInfo->host = server.Url("");
    // With a host and a 32-character key in place a floors download could be made, so zero hits at
    // the end comes from the ban and not from missing settings.
    system->placementInfo->encryptionKey = std::string(32, 'k');
    system->Initialize();
    EXPECT_FALSE(system->Initialized()) << "only at the dispatcher's next drain";
    EXPECT_EQ(M().Calls("initialize").at(0)["unit_ids"].size(), 5u);
    Frame();
    EXPECT_TRUE(system->Initialized());
    // Three starts at most about 1 s apart would be over well within six seconds, so the empty
    // handler list is not just a matter of looking too early.
    Seconds(6.0);
    EXPECT_TRUE(M().IsInitialized());
    EXPECT_TRUE(M().Calls("handler_start").empty());
    EXPECT_EQ(system->bannerAds->System(), nullptr);
    EXPECT_EQ(system->interstitialAds.System(), nullptr);
    EXPECT_EQ(system->rewardedAds.System(), nullptr);
    EXPECT_EQ(server.TotalHits(), 0) << "no floors";
}

TEST_F(AdsSystemTest, AUnitListReplacedAfterItsHandlerStartedWaitsForTheNextStart) {
    system->Initialize();
    ASSERT_TRUE(Until([&] { return M().Calls("handler_start").size() == 3; }));
    // Uses the list's own key, "ad_units_b1", so the new single-unit value lands in the banner
    // list and leaves the other two alone.
    platform::RemoteConfigClient::Instance().SetValuesForTest(
        {{config->bannerUnits->Key(), R"({"adUnits": [{"android_applovin": "b9"}]})"}});
    config->bannerUnits->Sync(false);
    EXPECT_EQ(config->bannerUnits->Units().size(), 1u) << "saved";
    EXPECT_EQ(system->bannerAds->Units().size(), 2u) << "the running handler keeps its units";
    system->Reset();
    EXPECT_EQ(system->bannerAds->System(), nullptr);
    system->Initialize();
    // The records still hold the first start's call, so back() picks the second one; its first id
    // is now b9 in place of b1.
    EXPECT_EQ(M().Calls("initialize").back()["unit_ids"].at(0), "b9");
    ASSERT_TRUE(Until([&] { return system->bannerAds->System() == system; }));
    EXPECT_EQ(system->bannerAds->Units().at(0).Id(), "b9");
}

// The three cases run on one system, so requests pile up in Placements and each case compares
// against the count taken at its own start.
TEST_F(AdsSystemTest, AResumeAfterMoreThanTheMinimumPauseAsksForAnInterstitialNextFrame) {
    auto& backend = Backend();
    struct Case { const char* name; bool resumeOn; double pause; bool asks; };
    const Case cases[] = {
        {"exactly the minimum", true, 30.0, false},
        {"a little longer", true, 30.1, true},
        {"resume off", false, 60.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->adResumeActivated->SetValue(c.resumeOn);
        // -1 marks that no pause is recorded; it is put back so that a time left by the previous
        // case cannot count.
        system->pausedAt = -1.0;
        const std::size_t before = system->interstitialAds.Placements().size();
        system->onPause->Invoke(true);
        EXPECT_EQ(system->pausedAt == -1.0, !c.resumeOn) << "no time recorded with resume off";
        // A single frame as long as the whole pause moves the clock in one jump. 30.0 s equals the
        // minimum and asks for nothing, 30.1 s exceeds it; the normal step returns before the
        // resume.
        backend.SetStep(c.pause);
        Frame();
        backend.SetStep(kStep);
        system->onPause->Invoke(false);
        EXPECT_EQ(system->interstitialAds.Placements().size(), before) << "not inside the resume";
        Frame();
        const auto& placements = system->interstitialAds.Placements();
        ASSERT_EQ(placements.size(), before + (c.asks ? 1 : 0));
        if (c.asks) {
            EXPECT_EQ(placements.back(), AdsSystem::RESUME_PLACEMENT);
        }
    }
}

}  // namespace
}  // namespace monetization
