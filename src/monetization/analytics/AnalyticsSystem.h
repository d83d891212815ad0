#pragma once
// The analytics service. On the first run of an installation it sets the
// user properties describing the device and the install moment; at every
// start it reports memory figures ("memory_start", and "memory_low" on each
// low-memory warning) and, after a drawn delay of 0.66, 0.83 or 1 s, reports
// itself initialised and sends "remote_config_test". Its entry points send the
// ad, review, tutorial and asset-loading events in the game's value forms:
// whole numbers as integers, float quantities as doubles, booleans as the
// texts "True" and "False".
//
// It forwards paid impressions to the attribution client as ad revenue,
// reports every full revenue tier (`_revenueTier` thousandths of a dollar;
// 0 or less: none) as "revenue_<tier>" keeping the remainder across runs, and
// sends the click milestones 1, 3, 7 and 14 as "c_ad_clicked_<n>", with the
// attribution token configured for a click count. Main thread only.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/RoutineScheduler.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "framework/variables/LongVariable.h"
#include "framework/variables/StringVariable.h"
#include "monetization/ads/AdInfo.h"
#include "monetization/ads/IAdTimers.h"
#include "platform/AnalyticsClient.h"
#include "services/assets/IAssetLoadReporter.h"

namespace services {
class InternetReachability;
class LanguageVariable;
}  // namespace services

namespace monetization {

class AttributionSystem;
class PerformanceAdjustmentSystem;

class AnalyticsSystem : public framework::ZamrockSystem, public services::IAssetLoadReporter {
    VIALMIX_TYPE(AnalyticsSystem, framework::ZamrockSystem)
public:
    static constexpr const char* USD = "USD";

    AnalyticsSystem() = default;
    explicit AnalyticsSystem(std::string name) : ZamrockSystem(std::move(name)) {}

    // Data: "_performanceAdjustmentSystem", "_attribution", "_reachability",
    // "_language", "_levelVariable", "_adsClickedVariable",
    // "_firstOpenTimestamp", "_remoteConfigTestVariable", "_revenueTier",
    // "_chachedRevenueGenerated".
    void Fields(engine::FieldVisitor& v) override;

    void Initialize() override;
    void Reset() override;

    void AdRequestStartEvent(const std::string& guid, const std::string& adUnitId, const std::string& format);
    // `loadAttempts` is taken and not sent.
    void AdRequestEndEvent(const std::string& guid, const std::string& adUnitId, const std::string& format,
                           const std::string& waterfallName, const std::string& status, int loadAttempts,
                           double latency, const std::string& winnerNetwork, int winnerLineNumber, double cpm,
                           bool isExact);
    // The unit's load timer: when it started (real seconds since the app
    // started) and the seconds it has accumulated.
    void AdFirstLoadEvent(const std::string& format, double timerStartedAt, double timerSeconds);
    void AdLoaded_HighCPM(const std::string& format, int priority);
    void AdShown_HighCPM(const std::string& format, int priority);
    void AdAttemptEvent(const std::string& guid, const std::string& adUnitId, const std::string& format,
                        const std::string& waterfallName, const std::string& placement, int level,
                        const std::string& status, int secondsSinceStart, int secondsSinceLastLoadCall,
                        const std::string& creativeId, const std::string& network, int loadAttempts, bool asReward);
    void SendPaidEvent(const AdInfo& adInfo, const std::string& source, const std::string& guid,
                       const std::string& format, bool asReward);
    void OnAdsClicked(const AdInfo& adInfo, const std::string& guid, const std::string& format,
                      const std::string& source);
    void SendAppReviewEvent(int stars);
    void TutorialCompleted(const std::string& tutorialName);
    void LogAddressableDownload(bool success, const std::string& path) override;
    void LogAddressableLoad(bool success, const std::string& path) override;
    void SendMemoryEvent(const std::string& eventName);
    void SendLowMemoryEvent();

    // The five memory figures (MB) of the performance tier; -1 where none was gathered.
    platform::AnalyticsParams GetMemoryParameters() const;
    std::map<std::string, std::int64_t> GetMemoryParametersAsDictionary() const;
    // `length` characters drawn from A-Z, a-z and 0-9.
    static std::string GenerateUniqueString(int length);

    PerformanceAdjustmentSystem* performanceAdjustmentSystem = nullptr;
    AttributionSystem* attribution = nullptr;
    services::InternetReachability* reachability = nullptr;
    services::LanguageVariable* language = nullptr;
    framework::IntVariable* levelVariable = nullptr;
    framework::IntVariable* adsClickedVariable = nullptr;
    framework::LongVariable* firstOpenTimestamp = nullptr;
    framework::StringVariable* remoteConfigTestVariable = nullptr;
    framework::IntVariable_Configurable* revenueTier = nullptr;
    framework::FloatVariable* chachedRevenueGenerated = nullptr;
    // The ads handlers' last-show timers (code wiring; none answers 0).
    const IAdTimers* adTimers = nullptr;

    float firstSessionInitDelay = 0.f;
    const std::map<std::string, int>& Attempts() const { return attempts_; }

private:
    void SetFirstRunUserProperties(std::int64_t timestamp);
    void SendRevenueEvents(double revenue);
    int Level() const;

    std::map<std::string, int> attempts_;
    engine::RoutineHandle delayedStart_;
    int lowMemoryListener_ = 0;
};

}  // namespace monetization
