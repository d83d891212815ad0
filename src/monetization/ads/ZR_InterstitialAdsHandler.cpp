/*
 * Creates the interstitial units one at a time and answers each show request by showing the best
 * loaded unit, turning to cross-promotion, or refusing. Init reads the units and the minimum gap
 * from the AdsSystem and starts the CreateUnits routine, which fills ads. AttemptShow runs the
 * checks, then either hands the callbacks to ShowBest or ends the request itself. The paths share
 * lastShowTimer, restarted when a unit shows or cross-promotion takes its place, and the
 * impression counters held by the AdsSystem. Init has to come first, since AttemptShow turns
 * requests away until initialized is set.
 */
#include "monetization/ads/ZR_InterstitialAdsHandler.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Log.h"
#include "framework/systems/Condition.h"
#include "framework/variables/FloatVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/AnalyticsClient.h"
#include "services/connectivity/CloudTimeSystem.h"
#include "services/connectivity/InternetReachability.h"
#include "services/crosspromo/CrossPromoSystem.h"

namespace monetization {

namespace {
constexpr const char* kFormat = "interstitial";

int IntOf(const framework::IntVariable* v) { return v ? v->Value() : 0; }

// Empties f before calling it, so a callback that re-enters, or a second Run on the same object,
// finds nothing to call. An empty function is skipped, where calling it would throw.
void Run(std::function<void()>& f) {
    if (std::function<void()> once = std::exchange(f, {})) once();
}
}  // namespace

ZR_InterstitialAdsHandler::~ZR_InterstitialAdsHandler() { Reset(); }

void ZR_InterstitialAdsHandler::Init(AdsSystem* adsSystem) {
    _system = adsSystem;
    initialized = true;
    lastShowTimer.Start();
    // With a minimum of 30 s the timer begins at 30, and the test TimePassed < 30 in AttemptShow
    // lets the first request through. A missing variable adds nothing, and that test is then
    // skipped.
    lastShowTimer.AddTime(adsSystem && adsSystem->minTimeBetweenAds ? adsSystem->minTimeBetweenAds->Value() : 0.f);
    const ZamrockGameConfig_Ads* config = adsSystem ? adsSystem->config() : nullptr;
    std::vector<AdUnit> units = config && config->interstitialUnits ? config->interstitialUnits->Units()
                                                                    : std::vector<AdUnit>{};
    // Ends a creation routine still running from an earlier Init, so that two of them do not
    // append to ads side by side.
    engine::RoutineScheduler::Main().Stop(creation_);
    creation_ = engine::RoutineScheduler::Main().Start(CreateUnits(std::move(units)));
}

// The units come by value because the routine outlives the call in Init: its frame keeps the
// vector across the waits, where a reference would dangle.
engine::Routine ZR_InterstitialAdsHandler::CreateUnits(std::vector<AdUnit> units) {
    for (const AdUnit& unit : units) {
        auto ad = std::make_shared<ZR_InterstitialAd>();
        ad->Initialize(unit, _system);
        ads.push_back(std::move(ad));
        co_await engine::WaitSeconds(engine::Random::Range(kMinUnitPause, kMaxUnitPause));
    }
}

// Asks loaded() afresh on each call. The strict comparison settles ties: loaded priorities 5, 9, 9
// give the second unit. The pointer is borrowed from ads, so do not keep it past Reset.
ZR_InterstitialAd* ZR_InterstitialAdsHandler::HighestPriorityLoadedAd() const {
    ZR_InterstitialAd* best = nullptr;
    for (const auto& ad : ads)
        if (ad->loaded() && (!best || ad->adUnit.priority > best->adUnit.priority)) best = ad.get();
    return best;
}

// Looks at the best unit alone: a loaded high-CPM unit that ranks below a loaded ordinary one
// gives false.
bool ZR_InterstitialAdsHandler::IsHighCPMLoaded() const {
    const ZR_InterstitialAd* best = HighestPriorityLoadedAd();
    return best && best->adUnit.is_high_cpm;
}

// Reaches the units that ads holds at the moment of the call; one that CreateUnits adds later does
// not get the listener.
void ZR_InterstitialAdsHandler::Subscribe(const framework::Listener<>& onLoaded) {
    for (const auto& ad : ads) ad->OnAdLoaded += onLoaded;
}

void ZR_InterstitialAdsHandler::Unsubscribe(const framework::Listener<>& onLoaded) {
    for (const auto& ad : ads) ad->OnAdLoaded -= onLoaded;
}

// The routine is stopped first, or it would go on adding units to the emptied list. The timer,
// initialized and _system keep their values.
void ZR_InterstitialAdsHandler::Reset() {
    if (creation_.IsValid()) engine::RoutineScheduler::Main().Stop(creation_);
    creation_ = {};
    for (const auto& ad : ads) ad->Reset();
    ads.clear();
}

ZR_InterstitialAd* ZR_InterstitialAdsHandler::ReportedAd() const {
    for (const auto& ad : ads)
        if (!ad->adUnit.is_high_cpm) return ad.get();
    return nullptr;
}

// Sends a refusal to analytics and nothing more: logging and onClose stay with the caller. Without
// a cloud clock the time since start goes out as 0.
void ZR_InterstitialAdsHandler::Refuse(const std::string& placement, const std::string& status,
                                       const std::string& waterfall, const std::string& creative,
                                       const std::string& network) {
    const ZR_InterstitialAd* ad = ReportedAd();
    if (!ad || !_system || !_system->analyticsSystem) return;
    const int sinceStart = _system->cloudTimeSystem ? _system->cloudTimeSystem->SecondsSinceStart() : 0;
    _system->analyticsSystem->AdAttemptEvent(ad->guid, ad->UnitId(), kFormat, waterfall, placement,
                                             IntOf(_system->lastProgressLevel), status, sinceStart,
                                             static_cast<int>(ad->loadTimer.TimePassed), creative, network,
                                             ad->totalLoadFails, false);
}

// A branch that shows nothing must run onClose before it returns; ShowBest is the one place that
// takes the callback over. A new branch has to do one or the other, or the caller never continues.
void ZR_InterstitialAdsHandler::AttemptShow(const std::string& placement, std::function<void()> onClose,
                                            bool sendCanvasEvents, float waitDuration,
                                            std::function<void()> onAdWillBeShown) {
    if (!initialized) {
        framework::Log::Message(kLogPrefix + placement + " -not initialized-");
        // Sent straight to the client because Refuse needs a unit and a system to report about,
        // and neither is set before Init.
        platform::AnalyticsClient::Instance().LogEvent(
            "ad_show_attempt", {{"format", std::string(kFormat)},
                                {"placement", placement},
                                {"status", std::string("conditions_violated_NOT_INITIALIZED")}});
        Run(onClose);
        return;
    }
    if (_system && _system->NoAds()) {
        framework::Log::Message(kLogPrefix + placement + " -conditions_violated_no_ads-");
        platform::AnalyticsClient::Instance().LogEvent(
            "ad_show_attempt", {{"format", std::string(kFormat)},
                                {"placement", placement},
                                {"status", std::string("conditions_violated_NO_ADS")}});
        Run(onClose);
        return;
    }
    bool forced = false;
    // Forcing needs the level reached and impressions left. With start 10, quota 3, 2 shown and
    // level 12, this request is forced and the counter becomes 3; the next finds 3 < 3 false and
    // takes the ordinary checks. Unset variables read as 0, so with no quota and none shown
    // nothing is forced.
    if (_system && IsHighCPMLoaded() && IntOf(_system->lastProgressLevel) >= IntOf(_system->adHighCpmStart) &&
        IntOf(_system->adHighCpmImpressionsShown) < IntOf(_system->adHighCpmForceImpressions)) {
        if (_system->adHighCpmImpressionsShown)
            _system->adHighCpmImpressionsShown->SetValue(_system->adHighCpmImpressionsShown->Value() + 1);
        forced = true;
    }
    if (!forced) {
        const ZamrockGameConfig_Ads* config = _system ? _system->config() : nullptr;
        const framework::Condition* failed = nullptr;
        if (config && config->interstitialConditions.ConditionsViolated(failed)) {
            // A violation may come without a condition to name; the status then ends in NULL.
            const std::string status = "conditions_violated_" + (failed ? failed->Name() : std::string("NULL"));
            framework::Log::Message(kLogPrefix + placement + status);
            const ZR_InterstitialAd* ad = ReportedAd();
            const platform::MediatedAdInfo* last = ad && ad->lastLoadInfo ? &*ad->lastLoadInfo : nullptr;
            Refuse(placement, status, last ? last->waterfallName : "", last ? last->creativeId : "",
                   last ? last->networkName : "");
            Run(onClose);
            return;
        }
        // Stays empty when the request may go on. Init accepts a null system, so that case is
        // caught here; Refuse then sends nothing and the log line is the only trace. The gap test
        // is strict: with a minimum of 30, 29.9 is refused and 30 passes.
        std::string reason;
        if (!_system)
            reason = "SYSTEM_NULL";
        else if (_system->minTimeBetweenAds && lastShowTimer.TimePassed < _system->minTimeBetweenAds->Value())
            reason = "RECENTLY_WATCHED";
        if (!reason.empty()) {
            framework::Log::Message(kLogPrefix + placement + "conditions_violated_" + reason);
            Refuse(placement, "conditions_violated_" + reason, "", "", "");
            Run(onClose);
            return;
        }
    }
    if (ZR_InterstitialAd* best = HighestPriorityLoadedAd()) {
        ShowBest(*best, placement, std::move(onClose), sendCanvasEvents, waitDuration, std::move(onAdWillBeShown));
        return;
    }
    const ZamrockGameConfig_Ads* config = _system ? _system->config() : nullptr;
    if (config && config->useCrossPromo) {
        const bool online = _system->internetReachability && _system->internetReachability->hasInternet;
        if (_system->crossPromotion) _system->crossPromotion->ShowInterstitial(online ? "no_fill" : "no_internet");
        // Cross-promotion counts as a shown ad, so the minimum gap runs from here too. onClose
        // follows as soon as ShowInterstitial returns.
        lastShowTimer.Start();
        Run(onClose);
        return;
    }
    framework::Log::Message(kLogPrefix + placement);
    const ZR_InterstitialAd* ad = ReportedAd();
    // Failed attempts outweigh a load in progress: loadAttempts 2 with loading true gives no_fill.
    // Loading is reported only while the count is 0.
    const std::string status = !ad ? "" : ad->loadAttempts > 0 ? "no_fill" : ad->loading ? "loading" : "";
    Refuse(placement, status, "", "", "");
    Run(onClose);
}

// Without sendCanvasEvents the ad shows at once and onAdWillBeShown is not run. With it, that
// callback runs first, then waitDuration passes before the show.
void ZR_InterstitialAdsHandler::ShowBest(ZR_InterstitialAd& ad, const std::string& placement,
                                         std::function<void()> onClose, bool sendCanvasEvents, float waitDuration,
                                         std::function<void()> onAdWillBeShown) {
    framework::Log::Message(kLogPrefix + placement);
    if (_system && _system->analyticsSystem) {
        const platform::MediatedAdInfo* last = ad.lastLoadInfo ? &*ad.lastLoadInfo : nullptr;
        _system->analyticsSystem->AdAttemptEvent(
            ad.guid, ad.UnitId(), kFormat, last ? last->waterfallName : "", placement,
            IntOf(_system->lastProgressLevel), "success",
            _system->cloudTimeSystem ? _system->cloudTimeSystem->SecondsSinceStart() : 0,
            static_cast<int>(ad.loadTimer.TimePassed), last ? last->creativeId : "", last ? last->networkName : "",
            ad.totalLoadFails, false);
    }
    if (!sendCanvasEvents) {
        // Shown: the unit runs onClose when the ad closes.
        if (ad.Show(placement, onClose, false)) lastShowTimer.Start();
        else Run(onClose);
        return;
    }
    Run(onAdWillBeShown);
    // The unit may be gone or emptied by the end of the wait; the caller
    // goes on all the same.
    const std::weak_ptr<ZR_AdBase> weak = ad.weak_from_this();
    // The lambda is mutable because Run empties the captured onClose. Show gets a copy, so the
    // callback is still here to run if the unit refuses. The gap timer starts at the real show,
    // not at the start of the wait.
    engine::RoutineScheduler::Main().CallDelayed(waitDuration, [this, weak, placement, onClose]() mutable {
        const auto unit = std::static_pointer_cast<ZR_InterstitialAd>(weak.lock());
        if (unit && !unit->IsReset() && unit->Show(placement, onClose, false)) {
            lastShowTimer.Start();
            return;
        }
        Run(onClose);
    });
}

}  // namespace monetization
