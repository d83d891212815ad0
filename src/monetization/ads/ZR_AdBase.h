#pragma once
// One ad unit's side of the conversation with the mediation SDK: it keeps the
// unit loaded by a loop of its own, takes the SDK's callbacks for its unit
// (the SDK calls every registered object of the format, so each filters by
// unit id), keeps an estimate of what the loaded ad is worth (CPM) and
// reports requests, load results, displays, clicks and payments to analytics
// and to the stored revenue record. The format handlers decide when to show.
//
// Log lines: "AdsSystem: [<format> ad] - unit: <id> - <source> - <action>".
//
// Lifetime: the handler holds the object through a shared pointer and so do
// the SDK registrations, which stay after Reset. A reset object is inert:
// every late callback, delayed reload and routine of it does nothing (said
// once in the log) and never reaches the cleared system.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/events/Action.h"
#include "monetization/ads/AdInfo.h"
#include "monetization/ads/AdRevenueData.h"
#include "monetization/ads/AdUnit.h"
#include "monetization/ads/ZR_Timer.h"
#include "platform/AdMediation.h"

namespace monetization {

class AdsSystem;

class ZR_AdBase : public std::enable_shared_from_this<ZR_AdBase> {
public:
    static constexpr float kMinLoopWait = 15.f;
    static constexpr float kMaxLoopWait = 30.f;
    static constexpr float kMinHighCpmLoopWait = 120.f;
    static constexpr float kMaxHighCpmLoopWait = 180.f;
    // A request unanswered this long is given up and replaced.
    static constexpr float kPendingLimit = 90.f;
    static constexpr double kReloadAfterClose = 1.0;
    static constexpr const char* kLatencyPath = "/waterfall-data-collector";

    // The waterfall report's body, written with these keys.
    struct NetworkResponse {
        int call_number = 0;
        std::string network;
        std::string placement_id;
        int latency = 0;  // milliseconds
        bool filled = false;
    };
    struct LatencyEventData {
        std::string app;
        std::string lifecycle_id;
        std::vector<NetworkResponse> waterfall_data;
    };

    virtual ~ZR_AdBase();

    virtual const char* typeIdentifier() const = 0;
    virtual bool loaded() const = 0;
    // Stores the unit and the system, makes the load timer and starts the
    // load loop (its first Load at once).
    virtual void Initialize(const AdUnit& unit, AdsSystem* adSystem);
    virtual engine::Routine LoadAttempt();
    virtual void Load();
    virtual void OnAdHiddenEvent(const std::string& id, const platform::MediatedAdInfo& info);
    virtual void OnAdLoadFailedEvent(const std::string& id, const platform::MediationError& error);
    virtual void OnAdLoadedEvent(const std::string& id, const platform::MediatedAdInfo& info);
    virtual void OnAdRevenuePaidEvent(const std::string& id, const platform::MediatedAdInfo& info);
    // The SDK could not put the ad on screen: a close without reward.
    virtual void OnAdDisplayFailedEvent(const std::string& id, const platform::MediatedAdInfo& info) = 0;

    // The larger of the two estimates; -1 with neither.
    float CPM() const;
    // True when this load is to be skipped (see the checks in the .cpp).
    bool BaseLoadChecksFailed();
    void OnAdDisplayedEvent(const std::string& id, const platform::MediatedAdInfo& info);
    void OnAdClickedEvent(const std::string& id, const platform::MediatedAdInfo& info);
    RevenueType GetRevenueType() const;
    void Reset();
    bool IsReset() const { return reset_; }
    // Posts the waterfall of a load to the cloud functions' collector. Nothing
    // calls it: the collector is not fed by this game.
    void SendLatencyEvent(const std::string& requestGuid, const std::vector<platform::NetworkResponse>& responses);
    static std::string LatencyEventJson(const LatencyEventData& data);

    const std::string& UnitId() const { return adUnit.android_applovin; }
    static AdInfo ToAdInfo(const platform::MediatedAdInfo& info);
    // A lower-case version-4 GUID drawn from the engine's seedable random.
    static std::string NewGuid();

    ZR_Timer loadTimer;
    AdsSystem* system = nullptr;
    AdUnit adUnit;
    bool firstLoaded = false;
    std::string guid;
    int loadAttempts = 0;
    std::optional<platform::MediatedAdInfo> lastLoadInfo;
    std::optional<platform::MediationError> lastErrorInfo;
    float predictedCPM = -1.f;
    float exactCPM = -1.f;
    std::string source;
    bool showing = false;
    bool loadFailed = false;
    bool loading = false;
    int totalLoadFails = 0;
    engine::RoutineHandle _loadRoutineHandle;
    framework::Action<> OnClosed;
    framework::Action<> OnAdDisplayed;
    framework::Action<> OnAdLoaded;
    framework::Action<> OnAdLoadFailed;
    bool _asReward = false;

protected:
    ZR_AdBase() = default;
    // The request's log line, the GUID, the pending state and its report.
    void BaseLoad();
    void LogAction(const std::string& action) const;
    // True for a callback of this unit on a live object; a reset one says so
    // once and takes nothing.
    bool Accepts(const std::string& id);
    // Log "OnAdClosed()", raise OnClosed, load again a second later.
    void CloseSteps();
    // The SDK callbacks of the format for this object; the rewarded format
    // adds its reward callback.
    platform::MediationListener Callbacks();
    void ReloadLater();
    platform::AdFormat Format() const;

private:
    bool reset_ = false;
    bool inertLogged_ = false;
};

}  // namespace monetization
