#pragma once
// Keeps a power-up button's buy look honest while it shows: when the coins
// fall below the price the button turns to the watch-an-ad look, and when
// they cover it again, back to the buy look. The buy look's canvas group
// also fades out under any other screen or popup and back in on the board.

#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/UI_InGameCurrencyShop.h"
#include "engine/animation/TweenHandle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "ui/animation/SecventialFader.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace economy {

class UI_CurrencyToggler : public engine::Component {
    VIALMIX_TYPE(UI_CurrencyToggler, engine::Component)
public:
    static constexpr float FADE_DURATION = 0.2f;

    framework::BoolVariable* isDisplayingBuyButton = nullptr;
    framework::BoolVariable* useCoinsForPowerUps = nullptr;
    // The price compared with the coins (below 0 read as 0); none: never the buy look.
    framework::IntVariable* coinsCost = nullptr;
    engine::Handle<ui::SecventialFader> defaultContainerFader;
    engine::Handle<ui::SecventialFader> adsContainerFader;
    engine::Handle<ui::SecventialFader> buyContainerFader;
    engine::Handle<ui::SecventialFader> circleFader;
    engine::Handle<engine::CanvasGroup> buyContainer;
    ui::UISystem* uiSystem = nullptr;
    ui::UIStateBase* allowedState = nullptr;
    Resource_HardCurrency* coinsOwned = nullptr;
    engine::Handle<UI_InGameCurrencyShop> currencyShop;

    bool CanShowBuyHolder() const;
    void ToggleCurrencyBuyButtonStatus();
    void ToggleContainers(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StateChanged(ui::UIStateBase* state, bool isPopup);
    int Cost() const;

    bool areFadersResetting_ = false;
    engine::TweenHandle fadeTween_;
    engine::RoutineHandle fadeDelay_;
};

}  // namespace economy
