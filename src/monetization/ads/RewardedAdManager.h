#pragma once
// What every screen that pays for a rewarded ad calls. Show hands the request
// to the rewarded format with its own not-loaded step: offline, the generic
// popup says there is no connection (the focused state is remembered first,
// so closing it returns there) and onNoInternetConnection runs at once;
// online, notLoaded runs (the callers grant the reward all the same).
// Absent callbacks are skipped. Main thread only.
//
// Data: "_popupEvent", "_closePopupEvent", "_uiSystem", "_pauseHandler",
// "_internetReachability", "_adsSystem"; "_standInAnswerDelay" (seconds) is
// how late the rewarded stand-in answers in the running game.

#include <functional>
#include <string>

#include "engine/core/Asset.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "monetization/ads/AdsSystem.h"
#include "services/connectivity/InternetReachability.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UISystem.h"
#include "ui/views/GenericPopupButton.h"

namespace monetization {

class RewardedAdManager : public engine::Asset {
    VIALMIX_TYPE(RewardedAdManager, engine::Asset)
public:
    framework::PopupEvent* popupEvent = nullptr;
    framework::SimpleEvent* closePopupEvent = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    services::InternetReachability* internetReachability = nullptr;
    AdsSystem* adsSystem = nullptr;

    void Show(const std::string& placement, std::function<void()> onRewardReceived, std::function<void()> notRewarded,
              std::function<void()> notLoaded, std::function<void()> onNoInternetConnection);
    bool IsReady() const { return adsSystem && adsSystem->rewardedAds.IsReady(); }

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    void ShowNoInternetPopup();
    float standInAnswerDelay_ = -1.f;
};

}  // namespace monetization
