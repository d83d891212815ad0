#pragma once
// One power-up button's purchase: when the player presses the power-up with
// none left, gameplay raises the buy event for that stock and this buys one
// unit, for coins when the remote switch allows it and the coins cover the
// price, otherwise for a rewarded ad at "reward_gameplay_" + the stock's
// localisation key (also granted when no ad is loaded and the device is
// online). The unit is added and the power-up pressed again, so it is used at
// once.
//
// Looks, each a fader group of the button: the normal look (the count), the
// watch-an-ad look, the buy look with its price, and the count circle. The
// count above 0 shows the normal look, 0 a purchase look. Looks change only
// while the gameplay screen is current with no popup; asked at another time
// only the flag changes, and CheckBuyUi applies it later.
//
// Rules kept whatever the outside answers:
// - one purchase per stock: a second shop for a stock already served is
//   refused at enable (logged) and stays deaf;
// - one Buy gives one unit, however many times the ad answers; the coins and
//   the count change in the same call and go out in one flush;
// - the press only happens while the board is the screen with no popup: a
//   reward arriving later still adds the unit, for the player's next press;
// - a remote price below 0 counts as 0 (logged with the stock); a stock the
//   currency manager has no row for keeps the ad look and logs
//   "Resource was not found in the currency manager.".
// Main thread only.

#include <optional>
#include <string>

#include "economy/resources/CurrencyManager.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/UI_CurrencyHolder.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/Button.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "monetization/ads/RewardedAdManager.h"
#include "ui/animation/SecventialFader.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace economy {

class UI_InGameCurrencyShop : public UI_CurrencyHolder {
    VIALMIX_TYPE(UI_InGameCurrencyShop, UI_CurrencyHolder)
public:
    static constexpr const char* kPlacementPrefix = "reward_gameplay_";
    // The look is applied once more this long after a purchase (seconds).
    static constexpr float kUpdateDelay = 0.25f;

    engine::Handle<ui::SecventialFader> defaultContainerFader;
    engine::Handle<ui::SecventialFader> adsContainerFader;
    engine::Handle<ui::SecventialFader> buyContainerFader;
    engine::Handle<ui::SecventialFader> circleFader;
    framework::BoolVariable* isDisplayingBuyButtons = nullptr;
    framework::BoolVariable* useCoinsForPowerUps = nullptr;
    ui::UIStateBase* emptyPopupState = nullptr;
    ui::UIStateBase* gameplayState = nullptr;
    ui::UISystem* uiSystem = nullptr;
    framework::SimpleEvent* onCheckBuyUi = nullptr;
    engine::Handle<engine::Button> currentButton;
    framework::BuyResourceEvent* onBuyResource = nullptr;
    monetization::RewardedAdManager* rewardedAdManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    Resource_HardCurrency* coinsOwned = nullptr;

    void OnCurrencyChanged() override { UpdateUi(); }
    void UpdateUi();
    // The coins switch is on, the stock has a price and the coins cover it.
    bool IsBuyHolder();
    void SetDefaultUi();
    void SetBuyUi();
    void CheckBuyUi();
    void Buy(Resource* resource);
    void GiveResource();

    bool PopupDisplayed() const { return popupDisplayed_; }
    // Refused at enable because another shop serves the same stock.
    bool Refused() const { return refused_; }
    // The price of one unit (below 0 read as 0); none without a row.
    std::optional<int> Price();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OnBoardWithoutPopup() const;
    void ShowPurchaseLook();
    void HidePurchaseLook();
    void SetDisplaying(bool on);
    void SaveBalances();

    bool popupDisplayed_ = false;
    bool refused_ = false;
    bool subscribed_ = false;
    // What was last logged about the price, so a look change does not repeat it.
    std::optional<int> loggedNegativePrice_;
    bool loggedMissingRow_ = false;
    engine::RoutineHandle lateUpdate_;
};

}  // namespace economy
