/*
 * Runs the load cycle of one ad unit and reports what happens to it. A routine calls Load every
 * turn, the checks decide whether a request may start, and BaseLoad marks it pending under a new
 * GUID that ties the later reports together. SDK callbacks enter through Callbacks, pass Accepts,
 * and then update the flags, the CPM estimates and analytics. A close schedules another Load, and
 * Reset cuts the object off from the system, its loop and its main listeners.
 */
#include "monetization/ads/ZR_AdBase.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/net/HttpRequest.h"
#include "framework/runtime/Log.h"
#include "framework/variables/StringVariable.h"
#include "monetization/ads/AdRevenueDataVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_PlacementInfoManager.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/AnalyticsClient.h"
#include "platform/AppIdentity.h"
#include "services/connectivity/InternetReachability.h"

namespace monetization {

ZR_AdBase::~ZR_AdBase() {
    // The loop's coroutine works on this object, so it must not be resumed once the object is
    // gone.
    if (_loadRoutineHandle.IsValid()) engine::RoutineScheduler::Main().Stop(_loadRoutineHandle);
}

std::string ZR_AdBase::NewGuid() {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        // A digit is drawn even where the version overwrites it, so each GUID takes 32 draws from
        // the seeded sequence. The result must stay within 0 to 15 to index hex.
        int digit = engine::Random::Range(0, 16);
        if (i == 12) digit = 4;                // version 4: random
        // Keeps the low two bits and sets the top one, giving 8, 9, a or b: a draw of 13 becomes 8
        // | 1 = 9.
        if (i == 16) digit = 8 | (digit & 3);  // the variant bits
        out += hex[digit];
    }
    return out;
}

AdInfo ZR_AdBase::ToAdInfo(const platform::MediatedAdInfo& info) {
    AdInfo ad;
    ad.adUnitIdentifier = info.adUnitId;
    ad.adFormat = info.format;
    ad.networkName = info.networkName;
    ad.networkPlacement = info.networkPlacement;
    ad.placement = info.placement;
    ad.creativeIdentifier = info.creativeId;
    ad.revenue = info.revenue;
    ad.waterfallName = info.waterfallName;
    return ad;
}

// Any identifier other than the two tested is treated as rewarded; GetRevenueType falls back the
// same way.
platform::AdFormat ZR_AdBase::Format() const {
    const std::string type = typeIdentifier();
    if (type == "banner") return platform::AdFormat::Banner;
    if (type == "interstitial") return platform::AdFormat::Interstitial;
    return platform::AdFormat::Rewarded;
}

// The unit and system are stored before the loop starts, because its first Load needs them. The
// reset_ flag is not cleared here, so an object that was Reset goes on refusing callbacks.
void ZR_AdBase::Initialize(const AdUnit& unit, AdsSystem* adSystem) {
    adUnit = unit;
    system = adSystem;
    loadTimer.Stop();
    loadTimer.Reset();
    _loadRoutineHandle = engine::RoutineScheduler::Main().Start(LoadAttempt());
}

// One run of the loop per turn; Reset stops it. The wait is drawn again each
// turn, longer for a high-CPM unit, which is reloaded less often.
engine::Routine ZR_AdBase::LoadAttempt() {
    while (true) {
        Load();
        const float wait = adUnit.is_high_cpm ? engine::Random::Range(kMinHighCpmLoopWait, kMaxHighCpmLoopWait)
                                              : engine::Random::Range(kMinLoopWait, kMaxLoopWait);
        co_await engine::WaitSeconds(wait);
    }
}

void ZR_AdBase::Load() {
    if (BaseLoadChecksFailed()) return;
    BaseLoad();
}

void ZR_AdBase::LogAction(const std::string& action) const {
    framework::Log::Message("AdsSystem: [" + std::string(typeIdentifier()) + " ad] - unit: " + UnitId() + " - " +
                            source + " - " + action);
}

// The order of the checks matters: a loaded ad is never requested again, and only a pending
// request reaches the timer. At 75 seconds the load is skipped; at 95 the overdue event is logged
// and false lets a new request replace the old one.
bool ZR_AdBase::BaseLoadChecksFailed() {
    // Offline after a failure the request would fail again; the loop asks
    // once the probe sees the internet.
    if (loadFailed && system && system->internetReachability && !system->internetReachability->hasInternet)
        return true;
    if (loaded()) return true;
    if (!loading) return false;
    if (loadTimer.TimePassed < kPendingLimit) return true;
    platform::AnalyticsClient::Instance().LogEvent(
        "load_over_90s", {{"type", std::string(typeIdentifier())}, {"seconds", static_cast<double>(loadTimer.TimePassed)}});
    return false;
}

// Does the bookkeeping only and makes no SDK call. The GUID has to change before the start report,
// since the end, click and payment reports send the same field.
void ZR_AdBase::BaseLoad() {
    LogAction("Load()");
    guid = NewGuid();
    loading = true;
    loadTimer.Start();
    if (system && system->analyticsSystem) system->analyticsSystem->AdRequestStartEvent(guid, UnitId(), typeIdentifier());
}

// The id is compared first, so callbacks meant for other units neither pass nor use up the single
// warning. A true result also guarantees a non-null system, which the event handlers rely on.
bool ZR_AdBase::Accepts(const std::string& id) {
    if (id != UnitId()) return false;
    if (!reset_ && system) return true;
    if (!inertLogged_) {
        inertLogged_ = true;
        framework::Log::Warning("AdsSystem: [" + std::string(typeIdentifier()) + " ad] - unit: " + UnitId() +
                                " - callback after Reset ignored (and any later one)");
    }
    return false;
}

void ZR_AdBase::OnAdDisplayedEvent(const std::string& id, const platform::MediatedAdInfo&) {
    if (!Accepts(id)) return;
    LogAction("OnAdDisplayed()");
    OnAdDisplayed();
    if (adUnit.is_high_cpm && system->analyticsSystem)
        system->analyticsSystem->AdShown_HighCPM(typeIdentifier(), adUnit.priority);
}

void ZR_AdBase::CloseSteps() {
    LogAction("OnAdClosed()");
    OnClosed();
    ReloadLater();
}

void ZR_AdBase::ReloadLater() {
    // A weak pointer keeps the pending delay from extending the object's life. Passing its own id
    // to Accepts leaves only the reset and system tests to decide.
    const std::weak_ptr<ZR_AdBase> weak = weak_from_this();
    engine::RoutineScheduler::Main().CallDelayed(kReloadAfterClose, [weak] {
        const std::shared_ptr<ZR_AdBase> self = weak.lock();
        if (self && self->Accepts(self->UnitId())) self->Load();
    });
}

void ZR_AdBase::OnAdHiddenEvent(const std::string& id, const platform::MediatedAdInfo&) {
    if (!Accepts(id)) return;
    CloseSteps();
}

void ZR_AdBase::OnAdLoadFailedEvent(const std::string& id, const platform::MediationError& error) {
    if (!Accepts(id)) return;
    LogAction("OnAdFailedToLoad()");
    loadFailed = true;
    loading = false;
    ++totalLoadFails;
    // Counted before the report, so the first failure after a load is sent as attempt 1. Latency
    // is converted to milliseconds: 1.5 seconds becomes 1500.
    ++loadAttempts;
    if (system->analyticsSystem)
        system->analyticsSystem->AdRequestEndEvent(guid, UnitId(), typeIdentifier(), error.waterfallName, "load_failed",
                                                   loadAttempts, error.latencySeconds * 1000.0, "", -1, -1.0, false);
    lastErrorInfo = error;
    // -1 means no estimate; a failed load leaves nothing to value.
    predictedCPM = exactCPM = -1.f;
    OnAdLoadFailed();
}

void ZR_AdBase::OnAdLoadedEvent(const std::string& id, const platform::MediatedAdInfo& info) {
    if (!Accepts(id)) return;
    LogAction("OnAdLoaded()");
    // Listeners see the flags as they were before this load.
    OnAdLoaded();
    // Reset sets system to null, and the lines below dereference it.
    if (reset_) return;  // a listener reset the system
    loadFailed = false;
    loading = false;
    totalLoadFails = 0;
    AnalyticsSystem* analytics = system->analyticsSystem;
    // Only the first load since the start or a Reset is reported here, with the time the load
    // timer measured.
    if (!firstLoaded) {
        firstLoaded = true;
        if (analytics) analytics->AdFirstLoadEvent(typeIdentifier(), loadTimer.StartedAt, loadTimer.TimePassed);
    }
    if (adUnit.is_high_cpm && analytics) analytics->AdLoaded_HighCPM(typeIdentifier(), adUnit.priority);
    const std::vector<platform::NetworkResponse>& responses = info.responses;
    // The last response in the waterfall is taken as the network that filled the request.
    const std::string winner = responses.empty() ? std::string() : responses.back().network;
    double cpm = 0.0;
    bool exact = false;
    if (!responses.empty()) {
        const ZR_PlacementInfoManager* floors = system->placementInfo;
        // An exact floor for the winning placement is preferred. Without one the estimate depends
        // on how many networks responded: three responses ask for the predicted value at 3. With
        // no placement data both lookups give -1, and that is what the report carries.
        exactCPM = floors ? floors->GetExactCpm(UnitId(), responses.back().placementId) : -1.f;
        if (exactCPM >= 0.f) {
            cpm = exactCPM;
            exact = true;
        } else {
            predictedCPM = floors ? floors->GetPredictedCpm(UnitId(), static_cast<int>(responses.size())) : -1.f;
            cpm = predictedCPM;
        }
    }
    if (analytics)
        analytics->AdRequestEndEvent(guid, UnitId(), typeIdentifier(), info.waterfallName, "loaded", loadAttempts,
                                     info.latencySeconds * 1000.0, winner, static_cast<int>(responses.size()), cpm,
                                     exact);
    lastLoadInfo = info;
    // Cleared only after the end report, which sends the count of failures since the previous
    // load.
    loadAttempts = 0;
}

void ZR_AdBase::OnAdClickedEvent(const std::string& id, const platform::MediatedAdInfo& info) {
    if (!Accepts(id)) return;
    LogAction("OnAdClicked()");
    if (system->analyticsSystem) system->analyticsSystem->OnAdsClicked(ToAdInfo(info), guid, typeIdentifier(), source);
}

void ZR_AdBase::OnAdRevenuePaidEvent(const std::string& id, const platform::MediatedAdInfo& info) {
    if (!Accepts(id)) return;
    // Revenue is for one impression and CPM for a thousand, so 0.004 is logged as 4. The line must
    // come before the estimates are cleared below, or it would show -1 as the prediction.
    framework::Log::Message("AdsSystem: [{0} ad] - unit: {1} - {2} - OnAdRevenuePaidEvent(cpm=[predicted:{3}-real:{4}])",
                            {}, 0, std::string(typeIdentifier()), UnitId(), source, CPM(), info.revenue * 1000.0);
    if (system->analyticsSystem)
        system->analyticsSystem->SendPaidEvent(ToAdInfo(info), source, guid, typeIdentifier(), false);
    if (system->revenueData) system->revenueData->AddRevenue(GetRevenueType(), info.revenue);
    predictedCPM = exactCPM = -1.f;
}

// Since -1 stands for a missing estimate, the maximum picks whichever one is known.
float ZR_AdBase::CPM() const { return std::max(predictedCPM, exactCPM); }

RevenueType ZR_AdBase::GetRevenueType() const {
    const std::string type = typeIdentifier();
    if (type == "banner") return RevenueType::Banner;
    if (type == "interstitial") return RevenueType::Interstitial;
    return RevenueType::Rewarded;
}

// adUnit is kept, because Accepts still needs its id to recognise and refuse late callbacks.
// Stopping the loop and setting reset_ together end both sources of new loads, the routine and the
// delayed reload.
void ZR_AdBase::Reset() {
    firstLoaded = false;
    source.clear();
    loading = showing = loadFailed = false;
    system = nullptr;
    OnClosed.Clear();
    OnAdDisplayed.Clear();
    OnAdLoaded.Clear();
    if (_loadRoutineHandle.IsValid()) engine::RoutineScheduler::Main().Stop(_loadRoutineHandle);
    _loadRoutineHandle = {};
    loadTimer.Stop();
    reset_ = true;
}

platform::MediationListener ZR_AdBase::Callbacks() {
    // The object must already be owned by a shared pointer, otherwise shared_from_this throws;
    // this cannot be called from a constructor. Each callback keeps a strong reference, so the
    // object lives as long as the listener does.
    const std::shared_ptr<ZR_AdBase> self = shared_from_this();
    platform::MediationListener l;
    l.onLoaded = [self](const platform::MediatedAdInfo& i) { self->OnAdLoadedEvent(i.adUnitId, i); };
    // A failed load comes with no ad info, so the unit id arrives as its own argument.
    l.onLoadFailed = [self](const std::string& id, const platform::MediationError& e) {
        self->OnAdLoadFailedEvent(id, e);
    };
    l.onDisplayed = [self](const platform::MediatedAdInfo& i) { self->OnAdDisplayedEvent(i.adUnitId, i); };
    l.onDisplayFailed = [self](const platform::MediatedAdInfo& i, const platform::MediationError&) {
        self->OnAdDisplayFailedEvent(i.adUnitId, i);
    };
    l.onClicked = [self](const platform::MediatedAdInfo& i) { self->OnAdClickedEvent(i.adUnitId, i); };
    l.onHidden = [self](const platform::MediatedAdInfo& i) { self->OnAdHiddenEvent(i.adUnitId, i); };
    l.onRevenuePaid = [self](const platform::MediatedAdInfo& i) { self->OnAdRevenuePaidEvent(i.adUnitId, i); };
    return l;
}

// The ordered JSON type writes the keys in the order given here instead of sorting them.
std::string ZR_AdBase::LatencyEventJson(const LatencyEventData& data) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const NetworkResponse& r : data.waterfall_data)
        lines.push_back({{"call_number", r.call_number},
                         {"network", r.network},
                         {"placement_id", r.placement_id},
                         {"latency", r.latency},
                         {"filled", r.filled}});
    return nlohmann::ordered_json{{"app", data.app}, {"lifecycle_id", data.lifecycle_id}, {"waterfall_data", lines}}
        .dump();
}

void ZR_AdBase::SendLatencyEvent(const std::string& requestGuid,
                                 const std::vector<platform::NetworkResponse>& responses) {
    LatencyEventData data{platform::kAppIdentifier, requestGuid, {}};
    int call = 0;
    // Calls are numbered from 1 in waterfall order, and latency is cut to whole milliseconds:
    // 0.2567 seconds becomes 256.
    for (const platform::NetworkResponse& r : responses)
        data.waterfall_data.push_back({++call, r.network, r.placementId,
                                       static_cast<int>(r.latencySeconds * 1000.0), r.filled});
    const std::string host = system && system->cloudFunctionsHost ? system->cloudFunctionsHost->Value() : std::string();
    if (host.empty()) return;  // no collector configured
    auto request = engine::HttpRequest::Create(host + kLatencyPath, "POST");
    request->SetUpload(LatencyEventJson(data), "application/json");
    request->SetTimeoutSeconds(10);
    // The answer is not read; the request keeps itself alive until done.
    request->Send();
}

}  // namespace monetization
