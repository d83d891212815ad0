/*
 * Builds a ready AdsSystem with its config, settings and analytics, and gives derived tests
 * helpers to script ad units, move time and read logged events. A test fills the unit lists with
 * SetUnits and says how each unit answers with Script, starts the handlers, then runs frames until
 * the outcome shows. Mediation, header bidding and analytics are singletons shared by all tests in
 * the process, so SetUp and TearDown both bring them back to a known state.
 */
#pragma once
// The ads system made in code over the mediation and header-bidding
// stand-ins, on a clock of 1/64 s frames (every moment exact): analytics,
// the connectivity flag, floors, the revenue record and every setting the
// show rules read, so a test starts the handlers itself and scripts units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/FloatVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdRevenueDataVariable.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_PlacementInfoManager.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/AdMediation.h"
#include "platform/AnalyticsClient.h"
#include "platform/HeaderBidding.h"
#include "services/connectivity/ConnectivityFixture.h"
#include "services/connectivity/InternetReachability.h"

namespace monetization::testing {

class AdsTestBench : public services::testing::ConnectivityFixture {
protected:
    static constexpr double kStep = 1.0 / 64.0;

    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        Backend().SetStep(kStep);
        E().Scenes().CreateObject("Services")->AddComponent<framework::Dispatcher>();
        E().Loop().RunFrame();
        // A fixed seed makes the engine's random draws repeat from run to run, so any random delay
        // falls on the same frame each time.
        engine::Random::InitState(7);
        M().Restart();
        M().SetScript({});
        HB().Restart();
        HB().SetScript({});
        platform::AnalyticsClient::Instance().Clear();
        platform::AnalyticsClient::Instance().SetCollectionEnabled(true);
        // Both platforms are polled with the engine's clock, so scripted latencies pass in
        // simulated seconds.
        E().Loop().AddPhaseHandler(engine::Phase::EarlyUpdate, [](const engine::Time& t) {
            M().Poll(t.realtimeSinceStartup);
            HB().Poll(t.realtimeSinceStartup);
        });
        auto& a = E().Assets();
        config = a.Create<ZamrockGameConfig_Ads>(AdsSystem::CONFIG_NAME);
        // Header bidding and cross promotion are off by default; a test that wants either one
        // turns it on before starting a handler.
        config->useAmazon = false;
        config->useCrossPromo = false;
        // Just the interstitial and rewarded lists are created, both without units; tests fill
        // them through SetUnits.
        config->interstitialUnits = a.Create<AdUnitsVariableConfigurable>("InterstitialUnits");
        config->rewardedUnits = a.Create<AdUnitsVariableConfigurable>("RewardedUnits");
        system = a.Create<AdsSystem>("AdsSystem");
        system->analyticsSystem = a.Create<AnalyticsSystem>("AnalyticsSystem");
        system->internetReachability = a.Create<services::InternetReachability>("InternetReachability");
        system->internetReachability->hasInternet = true;
        system->placementInfo = a.Create<ZR_PlacementInfoManager>("PlacementInfoManager");
        system->revenueData = a.Create<AdRevenueDataVariable>("AdRevenueData");
        system->minTimeBetweenAds = a.Create<framework::FloatVariable_Configurable>("MinTime");
        // A show rule that depends on the time between ads works with 45 s here, so a test of two
        // shows in a row has to run past that or lower the value.
        system->minTimeBetweenAds->SetValue(45.f);
        system->config_ads_rewarded_prioritize_interstitials =
            a.Create<framework::BoolVariable_Configurable>("Prioritise");
        system->adHighCpmImpressionsShown = a.Create<framework::IntVariable>("HighShown");
        system->adHighCpmForceImpressions = a.Create<framework::IntVariable_Configurable>("HighForce");
        system->adHighCpmStart = a.Create<framework::IntVariable_Configurable>("HighStart");
        system->adHighCpmStart->SetValue(5);
        system->interstitialsInsteadOfRewarded = a.Create<framework::IntVariable_Configurable>("Quota");
        system->interstitialsInsteadOfRewardShown = a.Create<framework::IntVariable>("QuotaShown");
        system->lastProgressLevel = a.Create<framework::IntVariable>("Level");
        system->lastProgressLevel->SetValue(3);
        // The link runs both ways: the system holds the analytics asset, and analytics reads its
        // ad timers from the system. It is set last, when both exist.
        system->analyticsSystem->adTimers = system;
    }
    void TearDown() override {
        M().Restart();
        HB().Restart();
        platform::AnalyticsClient::Instance().Clear();
        ConnectivityFixture::TearDown();
    }

    static platform::AdMediation& M() { return platform::AdMediation::Instance(); }
    static platform::HeaderBidding& HB() { return platform::HeaderBidding::Instance(); }

    // Puts the id first because tests nearly always give it, while AdUnit itself starts with
    // priority and the high flag.
    static AdUnit Unit(const std::string& id, int priority = 0, bool high = false) { return {priority, high, id, ""}; }
    // Stores a new AdUnits object instead of editing the current one, so a holder of the earlier
    // pointer keeps the earlier units.
    void SetUnits(AdUnitsVariableConfigurable* list, std::vector<AdUnit> units) {
        auto value = std::make_shared<AdUnits>();
        value->adUnits = std::move(units);
        list->SetValue(value);
    }
    // A unit that fills after `latency` seconds (with one waterfall line).
    static platform::UnitScript Fills(double latency = 0.25, double showSeconds = 2.0) {
        platform::UnitScript u;
        u.latency = latency;
        u.showSeconds = showSeconds;
        // The reward falls halfway through the show: with the default 2 s it comes after 1 s,
        // which leaves a second in which the ad is still open.
        u.rewardAfter = showSeconds / 2;
        u.responses = {{"NetA", "line-1", latency}};
        return u;
    }
    // Same as Fills, waterfall line and latency included, but the answer is a failure; the load
    // still takes its time before it fails.
    static platform::UnitScript NoFill(double latency = 0.25) {
        platform::UnitScript u = Fills(latency);
        u.fill = false;
        return u;
    }
    // Starts from an empty script, so units scripted by an earlier call are not carried over. The
    // script goes to mediation alone, not to header bidding.
    void Script(std::map<std::string, platform::UnitScript> units) {
        platform::MediationScript s;
        s.units = std::move(units);
        M().SetScript(s);
    }

    // Events named `name` logged since the last clear.
    static std::vector<platform::AnalyticsEvent> Events(const std::string& name) {
        // Collects copies, so the result stays usable after the analytics client is cleared.
        std::vector<platform::AnalyticsEvent> out;
        for (auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    // Numbers come back through std::to_string, so a double of 0.5 reads "0.500000". A key that is
    // missing, or holds another type, gives "<absent>".
    static std::string Text(const platform::AnalyticsEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.params)
            if (k == key) {
                if (const auto* s = std::get_if<std::string>(&v)) return *s;
                if (const auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
                if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
            }
        return "<absent>";
    }
    // Integers are widened to double. A missing key and a text value both give -9999, so a test
    // cannot mistake them for a real 0.
    static double Number(const platform::AnalyticsEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.params)
            if (k == key) {
                if (const auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
                if (const auto* d = std::get_if<double>(&v)) return *d;
            }
        return -9999.0;
    }
    // Rounds to the nearest whole frame: 0.1 s is 6.4 frames and runs 6, about 0.094 s.
    void RunSeconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5); i < n; ++i) E().Loop().RunFrame();
    }
    // The condition is tested before each frame and once more at the end, so one already true runs
    // no frame and one met by the last frame still counts. It can be called twice in the same
    // frame and should not change anything.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds) {
        for (int i = 0, n = static_cast<int>(limitSeconds / kStep); i < n && !done(); ++i) E().Loop().RunFrame();
        return done();
    }

    ZamrockGameConfig_Ads* config = nullptr;
    AdsSystem* system = nullptr;
};

}  // namespace monetization::testing
