#pragma once
// Interstitials tied to the level flow. Online, Show hands the request to the
// interstitial format (a half-second wait, no canvas events), which always
// ends with onRewardReceived: when the ad closes, or at once when refused.
// Offline no ad is asked for: the no-internet popup opens, and
// onNoInternetConnection (when given) runs at once, so a caller that must go
// on does not wait for the player.
//
// Data: "_popupEvent", "_closePopupEvent", "_uiSystem", "_pauseHandler",
// "_internetReachability", "_adsSystem".

#include <functional>
#include <string>

#include "engine/core/Asset.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "monetization/ads/AdsSystem.h"
#include "services/connectivity/InternetReachability.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UISystem.h"

namespace monetization {

class InterstitialManager : public engine::Asset {
    VIALMIX_TYPE(InterstitialManager, engine::Asset)
public:
    static constexpr float WAIT = 0.5f;

    framework::PopupEvent* popupEvent = nullptr;
    framework::SimpleEvent* closePopupEvent = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    services::InternetReachability* internetReachability = nullptr;
    AdsSystem* adsSystem = nullptr;

    void Show(const std::string& placement, std::function<void()> onRewardReceived,
              std::function<void()> onNoInternetConnection = {});

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace monetization
