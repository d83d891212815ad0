/*
 * Routes a request for an interstitial by what is available: the no-internet popup when offline,
 * an immediate finish without an ads system, and otherwise the interstitial handler.
 */
#include "monetization/ads/InterstitialManager.h"

#include "monetization/ads/NoInternetPopup.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(InterstitialManager);

void InterstitialManager::Show(const std::string& placement, std::function<void()> onRewardReceived,
                               std::function<void()> onNoInternetConnection) {
    // A missing reachability service counts as online.
    const bool online = !internetReachability || internetReachability->hasInternet;
    if (!online) {
        NoInternetPopup::Open(popupEvent, closePopupEvent, uiSystem, pauseHandler);
        if (onNoInternetConnection) onNoInternetConnection();
        return;
    }
    if (!adsSystem) {
        // No ad can show here, but the caller may be waiting for this callback to go on.
        if (onRewardReceived) onRewardReceived();
        return;
    }
    // The reward callback is passed as the close callback, so it does not depend on a reward.
    adsSystem->interstitialAds.AttemptShow(placement, std::move(onRewardReceived), false, WAIT, {});
}

void InterstitialManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_popupEvent", popupEvent);
    v.Field("_closePopupEvent", closePopupEvent);
    v.Field("_uiSystem", uiSystem);
    v.Field("_pauseHandler", pauseHandler);
    v.Field("_internetReachability", internetReachability);
    v.Field("_adsSystem", adsSystem);
}

}  // namespace monetization
