#pragma once
// Shows and hides the banner as screens change. A screen listed in
// `_activateStates` asks for the banner, with the height the layout leaves
// for it (`_maxBannerHeight`, canvas units, of a `_canvasHeight` canvas); a
// popup listed in `_ignoreStates` leaves the banner as it is, and over a
// listed screen asks for it again; any other state hides it. Nothing happens
// while `_canShowBanner` is off (the developer switch).
//
// When enabled it follows the UI system's state changes and the loads of
// every banner unit that exists then. The units are made only after the ads
// service starts, so at the game's start there are none: that is logged,
// and the first load still shows the banner through the handler's wish.
//
// Data: "_adsSystem", "_uiSystem", "_activateStates", "_ignoreStates",
// "_canShowBanner", "_maxBannerHeight", "_canvasHeight".

#include <vector>

#include "engine/core/Asset.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace monetization {

class BannerManager : public engine::Asset {
    VIALMIX_TYPE(BannerManager, engine::Asset)
public:
    static constexpr const char* NO_UNITS_MESSAGE =
        "BannerManager: no banner units yet; the banner shows after the first load.";

    AdsSystem* adsSystem = nullptr;
    ui::UISystem* uiSystem = nullptr;
    std::vector<ui::UIStateBase*> activateStates;
    std::vector<ui::UIStateBase*> ignoreStates;
    framework::BoolVariable* canShowBanner = nullptr;
    framework::FloatVariable* maxBannerHeight = nullptr;
    framework::FloatVariable* canvasHeight = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    void ToggleBanner(ui::UIStateBase* newState, bool isPopup);
    void ShowIfPossible();

private:
    ZR_BannerAdsHandler* Banner() const { return adsSystem ? adsSystem->bannerAds : nullptr; }
    bool enabled_ = false;
};

}  // namespace monetization
