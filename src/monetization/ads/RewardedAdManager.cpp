/*
 * Wraps the rewarded format so that a request with no ad to play ends in one of two ways, offline
 * or not loaded. The event and state pointers come from data, and the reward callbacks pass
 * straight through.
 */
#include "monetization/ads/RewardedAdManager.h"

#include "monetization/ads/NoInternetPopup.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(RewardedAdManager);

void RewardedAdManager::Show(const std::string& placement, std::function<void()> onRewardReceived,
                             std::function<void()> notRewarded, std::function<void()> notLoaded,
                             std::function<void()> onNoInternetConnection) {
    // Connectivity is read when this step runs, not when Show is called. A null reachability
    // object counts as online, so notLoaded runs.
    auto notLoadedStep = [this, notLoaded = std::move(notLoaded), noInternet = std::move(onNoInternetConnection)] {
        if (internetReachability && !internetReachability->hasInternet) {
            ShowNoInternetPopup();
            if (noInternet) noInternet();
            return;
        }
        if (notLoaded) notLoaded();
    };
    if (!adsSystem) {
        notLoadedStep();
        return;
    }
    adsSystem->rewardedAds.AttemptShow(placement, std::move(onRewardReceived), std::move(notRewarded),
                                       std::move(notLoadedStep));
}

void RewardedAdManager::ShowNoInternetPopup() {
    NoInternetPopup::Open(popupEvent, closePopupEvent, uiSystem, pauseHandler);
}

void RewardedAdManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_popupEvent", popupEvent);
    v.Field("_closePopupEvent", closePopupEvent);
    v.Field("_uiSystem", uiSystem);
    v.Field("_pauseHandler", pauseHandler);
    v.Field("_internetReachability", internetReachability);
    v.Field("_adsSystem", adsSystem);
    v.Field("_standInAnswerDelay", standInAnswerDelay_);
}

void RewardedAdManager::OnLoaded() {
    // A negative value, the default, keeps the delay the format already has; 0 is accepted and
    // means an answer at once.
    if (adsSystem && standInAnswerDelay_ >= 0.f) adsSystem->rewardedAds.answerDelay = standInAnswerDelay_;
}

}  // namespace monetization
