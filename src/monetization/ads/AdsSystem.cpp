/*
 * Brings up the mediation SDK and the ad format handlers, and asks for an interstitial after a
 * long enough pause. Initialize registers the ready callback, hands over the unit ids and reports
 * itself initialised; the callback later starts a routine that sets up banner, interstitial and
 * rewarded in turn. Reset stops that routine by its tag and resets the handlers. Work that runs
 * later holds a Handle instead of a plain pointer and does nothing when the system is gone by
 * then.
 */
#include "monetization/ads/AdsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/events/BoolEvent.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "framework/systems/Condition.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/FloatVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "framework/variables/StringVariable.h"
#include "monetization/ads/AdRevenueDataVariable.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "monetization/ads/ZR_PlacementInfoManager.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"
#include "services/connectivity/CloudTimeSystem.h"
#include "services/connectivity/InternetReachability.h"
#include "services/crosspromo/CrossPromoSystem.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AdsSystem);

namespace {
// A null list reads as an empty one, so callers can loop without a check.
const std::vector<AdUnit>& UnitsOf(const AdUnitsVariableConfigurable* list) {
    static const std::vector<AdUnit> none;
    return list ? list->Units() : none;
}
double RealTime() { return engine::Engine::Current().GetTime().realtimeSinceStartup; }
}  // namespace

void InterstitialAdsStandIn::Init(AdsSystem* system) {
    system_ = system;
    const ZamrockGameConfig_Ads* config = system ? system->config() : nullptr;
    // This copies the units. UnitsOf returns a reference into the variable's held list, which a
    // remote sync may replace while the handler is still using its own.
    units_ = UnitsOf(config ? config->interstitialUnits : nullptr);
}

// The recorded placements are kept; only the system and the units are dropped.
void InterstitialAdsStandIn::Reset() {
    system_ = nullptr;
    units_.clear();
}

void InterstitialAdsStandIn::AttemptShow(const std::string& placement, std::function<void()> onClose,
                                         bool canvasEvents, float wait, std::function<void()> beforeShow) {
    // Recorded before forwarding, so Placements() also lists the requests that go on to a real
    // handler.
    placements_.push_back(placement);
    if (real_) {
        real_->AttemptShow(placement, std::move(onClose), canvasEvents, wait, std::move(beforeShow));
        return;
    }
    // With no real handler the caller goes on at once; `beforeShow` is not called and `wait` has
    // no effect.
    if (onClose) onClose();
}

bool InterstitialAdsStandIn::IsHighCPMLoaded() const { return real_ ? real_->IsHighCPMLoaded() : highCpmLoaded; }

// This only redirects requests. The real handlers get their Init in StartHandlers and
// InitRewarded, which read the flag at that moment, so it has to be set before they run.
void AdsSystem::UseRealHandlers(bool on) {
    realHandlers = on;
    interstitialAds.ForwardTo(on ? &interstitialHandler : nullptr);
    rewardedAds.ForwardTo(on ? &rewardedHandler : nullptr);
}

void AdsSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("noAdsCondition", noAdsCondition);
    v.Field("analyticsSystem", analyticsSystem);
    v.Field("cloudTimeSystem", cloudTimeSystem);
    v.Field("crossPromotion", crossPromotion);
    v.Field("internetReachability", internetReachability);
    v.Field("revenueData", revenueData);
    v.Field("placementInfo", placementInfo);
    v.Field("_onPause", onPause);
    v.Field("_cloudFunctionsHost", cloudFunctionsHost);
    v.Field("_realHandlers", realHandlers);
    v.Field("minTimeBetweenAds", minTimeBetweenAds);
    v.Field("adDeviceBanned", adDeviceBanned);
    v.Field("config_ads_rewarded_prioritize_interstitials", config_ads_rewarded_prioritize_interstitials);
    v.Field("config_banner_shenanigans", config_banner_shenanigans);
    v.Field("config_banner_shenanigans_interval", config_banner_shenanigans_interval);
    v.Field("adResumeActivated", adResumeActivated);
    v.Field("adResumeMinPauseTime", adResumeMinPauseTime);
    v.Field("adHighCpmImpressionsShown", adHighCpmImpressionsShown);
    v.Field("adHighCpmForceImpressions", adHighCpmForceImpressions);
    v.Field("adHighCpmStart", adHighCpmStart);
    v.Field("interstitialsInsteadOfRewarded", interstitialsInsteadOfRewarded);
    v.Field("interstitialsInsteadOfRewardShown", interstitialsInsteadOfRewardShown);
    v.Field("lastProgressLevel", lastProgressLevel);
    v.Field("bannerAds", bannerAds);
}

void AdsSystem::Enable() {
    // Without a pause event `enabled_` stays false, so a later Enable can still subscribe once
    // `onPause` is set.
    if (enabled_ || !onPause) return;
    enabled_ = true;
    onPause->Subscribe(framework::Listener<const bool&>::Bind(this, &AdsSystem::OnPause));
}

void AdsSystem::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    onPause->Unsubscribe(framework::Listener<const bool&>::Bind(this, &AdsSystem::OnPause));
}

// Repeated ids are not filtered: a unit that stands in two lists is handed over twice. Without a
// configuration the result is empty.
std::vector<std::string> AdsSystem::AllUnitIds() {
    std::vector<std::string> ids;
    if (const ZamrockGameConfig_Ads* c = config())
        for (const AdUnitsVariableConfigurable* list : {c->bannerUnits, c->interstitialUnits, c->rewardedUnits})
            for (const AdUnit& unit : UnitsOf(list)) ids.push_back(unit.Id());
    return ids;
}

// A missing condition means that ads are allowed, and below a missing ban variable means that the
// device is not banned.
bool AdsSystem::NoAds() const { return noAdsCondition && noAdsCondition->IsValid(); }
bool AdsSystem::DeviceBanned() const { return adDeviceBanned && adDeviceBanned->Value(); }

void AdsSystem::Initialize() {
    ZamrockSystem::Initialize();
    // Analytics reads the last-show timers for "seconds_since_last_ad".
    if (analyticsSystem && !analyticsSystem->adTimers) analyticsSystem->adTimers = this;
    const ZamrockGameConfig_Ads* c = config();
    // A missing configuration does not stop the start: the SDK is then initialised with an empty
    // key and no unit ids, and header bidding is left out.
    if (!c) framework::Log::Error(std::string("AdsSystem: no configuration asset ") + CONFIG_NAME + "; no units");
    if (c && c->useAmazon) {
        platform::HeaderBidding& bidding = platform::HeaderBidding::Instance();
        bidding.Start(c->amazonAppId());
        bidding.SetCustomMraidPolicy({"1.0", "2.0", "3.0"});
        bidding.SetMediationNetwork(platform::HeaderBidding::kMediationNetwork);
    }
    platform::AdMediation& mediation = platform::AdMediation::Instance();
    const engine::Handle<AdsSystem> self(this);
    // The callback is set before Initialize is called, so a quick answer from the SDK cannot
    // arrive with nobody listening.
    mediation.SetInitializedCallback([self] {
        if (AdsSystem* me = self.Get()) me->OnSdkInitialized();
    });
    mediation.SetVerboseLogging(false);
    mediation.SetCreativeDebuggerEnabled(false);
    mediation.SetSdkKey(c ? c->applovinKey : std::string());
    mediation.Initialize(AllUnitIds());
    if (DeviceBanned()) {
        ResetHandlers();
        // On a banned device listeners hear the notice after Initialize has returned; on the
        // normal path below it fires before the return. Code that listens has to cope with both.
        framework::Dispatcher::RunOnMain([self] {
            if (AdsSystem* me = self.Get()) framework::ActionExtensions::Fire(me->onSystemInitialized);
        });
        return;
    }
    if (placementInfo) placementInfo->Sync();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void AdsSystem::OnSdkInitialized() {
    // The ready callback is registered before Initialize looks at the ban, so it arrives on a
    // banned device too and has to stop here.
    if (DeviceBanned()) return;
    // The tag is what lets Reset stop a start that is still waiting between two handlers.
    engine::RoutineScheduler::Main().Start(StartHandlers(), START_TAG,
                                           engine::Handle<engine::Object>(framework::Dispatcher::Instance()));
}

// Three pauses of 0.5 to 1 s put the last handler about 1.5 to 3 s after the SDK is ready. With
// pauses of 0.6, 0.9 and 0.7 s, banner starts at about 0.6 s, interstitial at 1.5 s and rewarded
// at 2.2 s.
engine::Routine AdsSystem::StartHandlers() {
    co_await engine::WaitSeconds(engine::Random::Range(HANDLER_PAUSE_MIN, HANDLER_PAUSE_MAX));
    platform::AdMediation::Instance().NoteHandlerStart(platform::AdFormat::Banner);
    if (bannerAds) bannerAds->Init(this);
    co_await engine::WaitSeconds(engine::Random::Range(HANDLER_PAUSE_MIN, HANDLER_PAUSE_MAX));
    platform::AdMediation::Instance().NoteHandlerStart(platform::AdFormat::Interstitial);
    interstitialAds.Init(this);
    if (realHandlers) interstitialHandler.Init(this);
    co_await engine::WaitSeconds(engine::Random::Range(HANDLER_PAUSE_MIN, HANDLER_PAUSE_MAX));
    InitRewarded();
}

void AdsSystem::InitRewarded() {
    platform::AdMediation::Instance().NoteHandlerStart(platform::AdFormat::Rewarded);
    rewardedAds.Init(this);
    if (realHandlers) rewardedHandler.Init(this);
}

// The real handlers are reset whatever `realHandlers` says, so one that was started before the
// switch went off is covered too.
void AdsSystem::ResetHandlers() {
    if (bannerAds) bannerAds->Reset();
    interstitialAds.Reset();
    rewardedAds.Reset();
    interstitialHandler.Reset();
    rewardedHandler.Reset();
}

void AdsSystem::Reset() {
    ZamrockSystem::Reset();
    // Stopped before the handlers are reset; a routine still waiting would otherwise wake up later
    // and call Init on them again.
    engine::RoutineScheduler::Main().StopByTag(START_TAG);
    ResetHandlers();
}

void AdsSystem::OpenMediationSuite() { platform::AdMediation::Instance().ShowMediationDebugger(); }

void AdsSystem::OnPause(bool paused) {
    if (!adResumeActivated || !adResumeActivated->Value()) return;
    if (paused) {
        pausedAt = RealTime();
        return;
    }
    // Without the variable the minimum is 0, so a pause of any measurable length counts.
    const double minPause = adResumeMinPauseTime ? adResumeMinPauseTime->Value() : 0;
    // The comparison is strict: with a minimum of 30, a pause of exactly 30 s ends here and one of
    // 30.5 s goes on to the ad.
    if (RealTime() - pausedAt <= minPause) return;
    const engine::Handle<AdsSystem> self(this);
    engine::RoutineScheduler::Main().CallNextFrame([self] {
        // The close callback is empty because nothing waits for this ad to end.
        if (AdsSystem* me = self.Get()) me->interstitialAds.AttemptShow(RESUME_PLACEMENT, {}, false, RESUME_WAIT, {});
    });
}

}  // namespace monetization
