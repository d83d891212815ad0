/*
 * Shows a rewarded ad on request, or an interstitial in its place when none is loaded, when a
 * quota asks for it or when it is worth more. Init starts CreateUnits, which fills ads over time.
 * AttemptShow compares the best unit here with the best one of the AdsSystem's interstitial
 * handler, reports the choice and passes the caller's actions to the unit. The count of
 * interstitials shown instead of rewarded ads lives in the AdsSystem's variables.
 */
#include "monetization/ads/ZR_RewardedAdsHandler.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "services/connectivity/CloudTimeSystem.h"

namespace monetization {

namespace {
int IntOf(const framework::IntVariable* v) { return v ? v->Value() : 0; }

// One line of the show report: about the unit shown (or asked in vain).
void Report(AdsSystem& system, const ZR_AdBase& ad, const std::string& placement, const std::string& status,
            bool withLoad) {
    if (!system.analyticsSystem) return;
    // Without withLoad the waterfall, creative and network names stay blank, as for a request that
    // found no ad.
    const platform::MediatedAdInfo* last = withLoad && ad.lastLoadInfo ? &*ad.lastLoadInfo : nullptr;
    system.analyticsSystem->AdAttemptEvent(
        ad.guid, ad.UnitId(), ad.typeIdentifier(), last ? last->waterfallName : "", placement,
        IntOf(system.lastProgressLevel), status, system.cloudTimeSystem ? system.cloudTimeSystem->SecondsSinceStart() : 0,
        static_cast<int>(ad.loadTimer.TimePassed), last ? last->creativeId : "", last ? last->networkName : "",
        ad.totalLoadFails, true);
}
}  // namespace

ZR_RewardedAdsHandler::~ZR_RewardedAdsHandler() { Reset(); }

void ZR_RewardedAdsHandler::Init(AdsSystem* adsSystem) {
    _system = adsSystem;
    initialized = true;
    lastShowTimer.Start();
    const ZamrockGameConfig_Ads* config = adsSystem ? adsSystem->config() : nullptr;
    std::vector<AdUnit> units = config && config->rewardedUnits ? config->rewardedUnits->Units() : std::vector<AdUnit>{};
    // Stops the routine of an earlier Init before starting another, so that only one fills ads.
    engine::RoutineScheduler::Main().Stop(creation_);
    creation_ = engine::RoutineScheduler::Main().Start(CreateUnits(std::move(units)));
}

// The vector is a by-value parameter so that it stays in the routine's frame through the waits.
engine::Routine ZR_RewardedAdsHandler::CreateUnits(std::vector<AdUnit> units) {
    for (const AdUnit& unit : units) {
        auto ad = std::make_shared<ZR_RewardedAd>();
        ad->Initialize(unit, _system);
        ads.push_back(std::move(ad));
        co_await engine::WaitSeconds(engine::Random::Range(kMinUnitPause, kMaxUnitPause));
    }
}

ZR_RewardedAd* ZR_RewardedAdsHandler::HighestPriorityLoadedAd() const {
    ZR_RewardedAd* best = nullptr;
    for (const auto& ad : ads)
        if (ad->loaded() && (!best || ad->adUnit.priority > best->adUnit.priority)) best = ad.get();
    return best;
}

// A loaded interstitial is enough, because AttemptShow can use it in place of a rewarded ad.
bool ZR_RewardedAdsHandler::IsReady() const {
    if (!initialized || !_system || !_system->Initialized()) return false;
    if (HighestPriorityLoadedAd()) return true;
    return _system->interstitialHandler.HighestPriorityLoadedAd() != nullptr;
}

// One of the three actions answers a request: notLoadedAction when there is no system or no ad,
// otherwise the reward or no-reward action. The actions go to Show as copies, so they can still be
// run here if the unit refuses.
void ZR_RewardedAdsHandler::AttemptShow(const std::string& placement, std::function<void()> rewardAction,
                                        std::function<void()> notRewardedAction,
                                        std::function<void()> notLoadedAction) {
    if (!_system) {
        if (notLoadedAction) notLoadedAction();
        return;
    }
    ZR_RewardedAd* r = HighestPriorityLoadedAd();
    ZR_InterstitialAd* i = _system->interstitialHandler.HighestPriorityLoadedAd();
    const int shown = IntOf(_system->interstitialsInsteadOfRewardShown);
    const int quota = IntOf(_system->interstitialsInsteadOfRewarded);
    const bool prioritise = _system->config_ads_rewarded_prioritize_interstitials &&
                            _system->config_ads_rewarded_prioritize_interstitials->Value();
    bool interstitial = i && !r;
    // With both loaded, any of three tests picks the interstitial. While the quota lasts (0 shown
    // of 2) the CPMs do not matter. Once it is used up, a rewarded CPM of 4 loses to 6, and 5
    // against 5 goes to the interstitial only if the prioritise setting is on.
    if (i && r) interstitial = shown < quota || r->CPM() < i->CPM() || (prioritise && r->CPM() == i->CPM());
    if (r && !interstitial) {
        Report(*_system, *r, placement, "success", true);
        // A unit that cannot show after all still answers once.
        if (!r->Show(placement, rewardAction, notRewardedAction)) {
            if (notRewardedAction) notRewardedAction();
            return;
        }
        lastShowTimer.Start();
        return;
    }
    if (interstitial) {
        // Counts against the quota also when the interstitial was picked because no rewarded ad
        // was loaded. Past the quota the counter stays still.
        if (shown < quota && _system->interstitialsInsteadOfRewardShown)
            _system->interstitialsInsteadOfRewardShown->SetValue(shown + 1);
        Report(*_system, *i, placement, "success", true);
        // The reward action takes the place of the close callback, so closing the interstitial
        // pays the reward.
        if (!i->Show(placement, rewardAction, true)) {
            if (notRewardedAction) notRewardedAction();
            return;
        }
        lastShowTimer.Start();
        return;
    }
    // Only the first unit that is not high-CPM is reported. If there is none, no report goes out,
    // yet notLoadedAction still runs.
    for (const auto& ad : ads)
        if (!ad->adUnit.is_high_cpm) {
            const std::string status = ad->loadAttempts > 0 ? "no_fill" : ad->loading ? "loading" : "";
            Report(*_system, *ad, placement, status, false);
            break;
        }
    if (notLoadedAction) notLoadedAction();
}

// This and the five methods below act on the units present at the call. Units created afterwards
// have to be subscribed separately.
void ZR_RewardedAdsHandler::SubscribeToLoad(const framework::Listener<>& l) {
    for (const auto& ad : ads) ad->OnAdLoaded += l;
}
void ZR_RewardedAdsHandler::UnsubscribeFromLoad(const framework::Listener<>& l) {
    for (const auto& ad : ads) ad->OnAdLoaded -= l;
}
void ZR_RewardedAdsHandler::SubscribeToDisplayed(const framework::Listener<>& l) {
    for (const auto& ad : ads) ad->OnAdDisplayed += l;
}
void ZR_RewardedAdsHandler::UnsubscribeFromDisplayed(const framework::Listener<>& l) {
    for (const auto& ad : ads) ad->OnAdDisplayed -= l;
}
void ZR_RewardedAdsHandler::SubscribeToClosed(const framework::Listener<>& l) {
    for (const auto& ad : ads) ad->OnClosed += l;
}
void ZR_RewardedAdsHandler::UnsubscribeFromClosed(const framework::Listener<>& l) {
    for (const auto& ad : ads) ad->OnClosed -= l;
}

// Creation stops first so that no unit is added after the clearing. Each ad is reset explicitly
// because its SDK listener also owns it, so clearing the list need not destroy it.
void ZR_RewardedAdsHandler::Reset() {
    if (creation_.IsValid()) engine::RoutineScheduler::Main().Stop(creation_);
    creation_ = {};
    for (const auto& ad : ads) ad->Reset();
    ads.clear();
}

}  // namespace monetization
