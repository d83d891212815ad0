/*
 * Loads and shows one rewarded unit through the mediation SDK and settles whether the user is
 * paid. Initialize registers the callbacks, Load may ask for a header bid before the SDK load, and
 * Show stores the caller's two actions. A grant only sets _rewardEarned; the hidden event reads it
 * and runs one action, while a display failure runs the no-reward action.
 */
#include "monetization/ads/ZR_RewardedAd.h"

#include "framework/runtime/Log.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_InterstitialAd.h"
#include "platform/HeaderBidding.h"

namespace monetization {

namespace {
constexpr platform::AdFormat kFormat = platform::AdFormat::Rewarded;
platform::AdMediation& Sdk() { return platform::AdMediation::Instance(); }
}  // namespace

bool ZR_RewardedAd::loaded() const { return Sdk().IsReady(kFormat, UnitId()); }

void ZR_RewardedAd::Initialize(const AdUnit& unit, AdsSystem* adSystem) {
    ZR_AdBase::Initialize(unit, adSystem);
    platform::MediationListener callbacks = Callbacks();
    // shared_from_this needs an ad already owned by a shared_ptr. The listener holds a strong
    // reference, so the ad lives as long as the SDK keeps that listener, even after its handler
    // lets go of it.
    const std::shared_ptr<ZR_RewardedAd> self = std::static_pointer_cast<ZR_RewardedAd>(shared_from_this());
    callbacks.onReward = [self](const platform::MediatedAdInfo& i) { self->OnUserEarnedReward(i.adUnitId, i); };
    Sdk().AddListener(kFormat, std::move(callbacks));
}

void ZR_RewardedAd::Load() {
    if (BaseLoadChecksFailed()) return;
    BaseLoad();
    const ZamrockGameConfig_Ads* config = system ? system->config() : nullptr;
    if (!config || !config->useAmazon || firstLoaded) {
        Sdk().Load(kFormat, UnitId());
        return;
    }
    // Set before the request, so one bid is asked per ad object and later loads go straight to the
    // SDK.
    firstLoaded = true;
    const std::weak_ptr<ZR_AdBase> weak = weak_from_this();
    platform::HeaderBidding::Instance().RequestBid(
        config->amazonVideoSlot(), ZR_InterstitialAd::kBidWidth, ZR_InterstitialAd::kBidHeight,
        [weak](const platform::BidResult& bid) {
            const std::shared_ptr<ZR_AdBase> self = weak.lock();
            // The reply may come after the ad has gone or lost its system; then nothing is loaded.
            if (!self || !self->system) return;
            // The bid result, or its error, is set before Load so that this load can use it. A
            // failed bid does not hold the load back.
            Sdk().SetLocalExtraParameter(kFormat, self->UnitId(),
                                         bid.ok ? ZR_InterstitialAd::kBidResponseKey : ZR_InterstitialAd::kBidErrorKey,
                                         bid.ok ? bid.response : bid.error);
            Sdk().Load(kFormat, self->UnitId());
        });
}

bool ZR_RewardedAd::Show(const std::string& placement, std::function<void()> rewardAction,
                         std::function<void()> notRewardedAction) {
    source = placement;
    if (!loaded()) return false;
    LogAction("Show()");
    // All state is in place before the SDK call, so a callback arriving during that call finds
    // this show's actions and flag.
    _rewardEarned = false;
    _rewardAction = std::move(rewardAction);
    _noRewardAction = std::move(notRewardedAction);
    showing = true;
    Sdk().Show(kFormat, UnitId(), "");
    return true;
}

void ZR_RewardedAd::OnUserEarnedReward(const std::string& id, const platform::MediatedAdInfo&) {
    if (!Accepts(id)) return;
    if (!showing) {
        LogAction("reward after the ad closed: dropped");
        return;
    }
    _rewardEarned = true;
}

void ZR_RewardedAd::OnAdHiddenEvent(const std::string& id, const platform::MediatedAdInfo&) {
    if (!Accepts(id)) return;
    showing = false;
    std::function<void()> reward = std::exchange(_rewardAction, {});
    std::function<void()> noReward = std::exchange(_noRewardAction, {});
    const bool earned = std::exchange(_rewardEarned, false);
    // The choice rests on the grant alone: an earned reward with an empty reward action runs
    // nothing, not the other action.
    if (earned) {
        if (reward) reward();
    } else if (noReward) {
        noReward();
    }
    // Tested after the action because the caller's code may have reset this ad.
    if (!IsReset() && system) CloseSteps();
}

void ZR_RewardedAd::OnAdDisplayFailedEvent(const std::string& id, const platform::MediatedAdInfo&) {
    if (!Accepts(id)) return;
    LogAction("OnAdDisplayFailed()");
    showing = false;
    _rewardEarned = false;
    _rewardAction = {};
    std::function<void()> noReward = std::exchange(_noRewardAction, {});
    // The close steps come before the caller's action here, so nothing touches the ad after that
    // action returns.
    CloseSteps();
    if (noReward) noReward();
}

}  // namespace monetization
