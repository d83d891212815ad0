/*
 * Sells one unit of a stock that has run out, for coins or a rewarded ad, and keeps the button's
 * look in step with the count. A buy event reaches Buy, which pays at once or waits for the ad;
 * both ways end in GiveResource, which adds the unit, saves, presses the button and schedules a
 * late look update. The static list behind Serving is shared by the shops, so a shop subscribes
 * only after OnEnable has found no other one on its stock. The look asked for and the look put up
 * are tracked apart, and CheckBuyUi brings them together.
 */
#include "economy/rewards/UI_InGameCurrencyShop.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "economy/resources/Resource_SoftCurrency.h"
#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_InGameCurrencyShop);

namespace {

// Only the addresses are used, to tell this object's two subscriptions apart, so they must stay
// two separate variables although their values are equal.
constexpr char kBuyTag = 0, kCheckTag = 0;

// The shops serving a stock right now, one per stock.
std::vector<engine::Handle<UI_InGameCurrencyShop>>& Serving() {
    static std::vector<engine::Handle<UI_InGameCurrencyShop>> shops;
    return shops;
}

void FadeIn(const engine::Handle<ui::SecventialFader>& fader) {
    if (ui::SecventialFader* f = fader.Get()) f->CreateAnimationIn(false).Play();
}
void FadeOut(const engine::Handle<ui::SecventialFader>& fader) {
    if (ui::SecventialFader* f = fader.Get()) f->CreateAnimationOut(false).Play();
}

std::string StockName(const Resource* r) { return r ? r->Name() : std::string("(no stock)"); }

}  // namespace

void UI_InGameCurrencyShop::OnEnable() {
    auto& serving = Serving();
    // Handles of destroyed shops go first, because the loop below dereferences each entry without
    // a test.
    serving.erase(std::remove_if(serving.begin(), serving.end(), [](const auto& h) { return !h; }), serving.end());
    for (const auto& other : serving) {
        if (other.Get() != this && other->ResourceOwned() == resourceOwned) {
            refused_ = true;
            framework::Log::Error("UI_InGameCurrencyShop on " + Owner()->Name() + " refused: " + StockName(resourceOwned) +
                                  " is already bought through " + other->Owner()->Name() +
                                  " (one purchase per stock, or one press would buy twice)");
            return;
        }
    }
    refused_ = false;
    // Listed only once accepted: a refused shop keeps subscribed_ false, so its OnDisable leaves
    // the list and the events alone.
    serving.emplace_back(this);
    subscribed_ = true;
    if (onCheckBuyUi)
        onCheckBuyUi->Subscribe(framework::Listener<>::ForTarget(this, &kCheckTag, [this] { CheckBuyUi(); }));
    if (onBuyResource)
        onBuyResource->Subscribe(framework::Listener<Resource* const&>::ForTarget(
            this, &kBuyTag, [this](Resource* const& resource) { Buy(resource); }));
    SubscribeToResource();
    UpdateUi();
}

void UI_InGameCurrencyShop::OnDisable() {
    // Stopped before the subscribed_ test, since GiveResource is public and can schedule an update
    // on a shop that never subscribed.
    engine::RoutineScheduler::Main().Stop(lateUpdate_);
    if (!subscribed_) return;
    subscribed_ = false;
    auto& serving = Serving();
    serving.erase(std::remove_if(serving.begin(), serving.end(), [this](const auto& h) { return !h || h.Get() == this; }),
                  serving.end());
    // The body is empty because target and tag identify the listener to remove; they must match
    // those used in OnEnable.
    if (onCheckBuyUi) onCheckBuyUi->Unsubscribe(framework::Listener<>::ForTarget(this, &kCheckTag, [] {}));
    if (onBuyResource)
        onBuyResource->Unsubscribe(framework::Listener<Resource* const&>::ForTarget(this, &kBuyTag, [](Resource* const&) {}));
    UnsubscribeFromResource();
}

std::optional<int> UI_InGameCurrencyShop::Price() {
    if (!currencyManager) return std::nullopt;
    // A stock of another type is looked up as null, not cast blindly.
    const Resource_SoftCurrency* stock =
        resourceOwned && resourceOwned->IsA<Resource_SoftCurrency>() ? static_cast<const Resource_SoftCurrency*>(resourceOwned)
                                                                      : nullptr;
    int price = 0;
    try {
        // Only std::runtime_error is read as a missing row; another exception type passes on to
        // the caller.
        price = currencyManager->GetCostByResource(stock);
    } catch (const std::runtime_error& e) {
        if (!loggedMissingRow_)
            framework::Log::Error(std::string(e.what()) + " (" + StockName(resourceOwned) + ")", "UI_InGameCurrencyShop");
        loggedMissingRow_ = true;
        return std::nullopt;
    }
    loggedMissingRow_ = false;
    if (price < 0) {
        // Remembers the value, not just the fact: -5 is logged once however often the look
        // changes, a later -7 is logged again, and a price of 0 or more resets the memory.
        if (loggedNegativePrice_ != price)
            framework::Log::Warning("The price of " + StockName(resourceOwned) + " is " + std::to_string(price) +
                                        "; a price below 0 counts as 0",
                                    "UI_InGameCurrencyShop");
        loggedNegativePrice_ = price;
        return 0;
    }
    loggedNegativePrice_.reset();
    return price;
}

bool UI_InGameCurrencyShop::IsBuyHolder() {
    if (!useCoinsForPowerUps || !useCoinsForPowerUps->Value() || !coinsOwned) return false;
    const std::optional<int> price = Price();
    // Equality is enough: 100 coins buy at a price of 100, and 0 coins buy at a price of 0.
    // Without a price the answer is false, which leads to the ad.
    return price && coinsOwned->Value() >= *price;
}

// Without a UI system this is false, so neither SetDefaultUi nor SetBuyUi touches a fader and no
// press is sent.
bool UI_InGameCurrencyShop::OnBoardWithoutPopup() const {
    return uiSystem && uiSystem->CurrentPopupState() == emptyPopupState && uiSystem->CurrentState() == gameplayState;
}

void UI_InGameCurrencyShop::SetDisplaying(bool on) {
    if (isDisplayingBuyButtons) isDisplayingBuyButtons->SetValue(on);
}

void UI_InGameCurrencyShop::UpdateUi() {
    if (resourceOwned && resourceOwned->Value() > 0) SetDefaultUi();
    else SetBuyUi();
}

// The look the player can take: coins when they cover the price (and the
// switch allows coins), else the ad; choosing here rather than after the
// coins are compared keeps the buy look from flashing up for a player who
// cannot pay.
void UI_InGameCurrencyShop::ShowPurchaseLook() {
    popupDisplayed_ = true;
    if (IsBuyHolder()) {
        FadeIn(buyContainerFader);
        FadeOut(circleFader);
        FadeOut(adsContainerFader);
    } else {
        FadeIn(adsContainerFader);
        FadeIn(circleFader);
        FadeOut(buyContainerFader);
    }
}

// Both purchase looks go, whichever was up: the coins or the switch may have
// changed since it was chosen.
void UI_InGameCurrencyShop::HidePurchaseLook() {
    popupDisplayed_ = false;
    FadeIn(defaultContainerFader);
    FadeOut(buyContainerFader);
    FadeOut(adsContainerFader);
    FadeIn(circleFader);
}

void UI_InGameCurrencyShop::SetDefaultUi() {
    SetDisplaying(false);
    if (!OnBoardWithoutPopup()) return;
    HidePurchaseLook();
}

// The flag is written even when the look may not change; popupDisplayed_ then keeps its old value,
// and that difference is what CheckBuyUi acts on.
void UI_InGameCurrencyShop::SetBuyUi() {
    SetDisplaying(true);
    if (!OnBoardWithoutPopup()) return;
    ShowPurchaseLook();
    FadeOut(defaultContainerFader);
}

// Example: the count goes from 0 to 1 under an open popup, so the flag turns false while
// popupDisplayed_ stays true; the next check event then hides the purchase look. When both already
// agree, nothing is faded again.
void UI_InGameCurrencyShop::CheckBuyUi() {
    const bool displaying = isDisplayingBuyButtons && isDisplayingBuyButtons->Value();
    const int count = resourceOwned ? resourceOwned->Value() : 0;
    if (displaying && !popupDisplayed_ && count <= 0) {
        ShowPurchaseLook();
        FadeOut(defaultContainerFader);
    } else if (!displaying && popupDisplayed_ && count > 0) {
        HidePurchaseLook();
    }
}

void UI_InGameCurrencyShop::Buy(Resource* resource) {
    // The event carries the stock, so requests for other stocks are dropped here. Dropping a count
    // above 0 also stops a repeated request once the unit has been added.
    if (!resourceOwned || resource != resourceOwned || resourceOwned->Value() > 0) return;
    // True guarantees that coinsOwned is set and Price() has a value, which the dereferences below
    // rely on. With 300 coins and a price of 100, 200 remain.
    if (IsBuyHolder()) {
        // A direct write, as every purchase with coins: no sink is reported.
        coinsOwned->SetValue(coinsOwned->Value() - *Price());
        GiveResource();
        return;
    }
    if (!rewardedAdManager) {
        framework::Log::Error("No rewarded ad manager: " + StockName(resourceOwned) + " cannot be bought",
                              "UI_InGameCurrencyShop");
        return;
    }
    // However many answers arrive, this purchase gives one unit. The stock
    // and the store outlive the screen: a reward after it is gone still pays.
    auto paid = std::make_shared<bool>(false);
    // The ad may answer after this shop is destroyed, so the callback holds a handle, plus the
    // stock and game data pointers read now, instead of this.
    engine::Handle<UI_InGameCurrencyShop> self(this);
    Resource* stock = resourceOwned;
    framework::ZamrockGameData* gameData = currencyManager ? currencyManager->gameData : nullptr;
    // Two copies of this callback are handed to the ad manager, so the paid flag is shared through
    // a pointer; a flag stored by value would let each copy pay.
    auto give = [paid, self, stock, gameData] {
        if (*paid) return;
        *paid = true;
        if (UI_InGameCurrencyShop* shop = self.Get()) {
            shop->GiveResource();
            return;
        }
        // With the shop gone there is no button to press and no look to update: only the count
        // changes and is saved.
        stock->SetValue(stock->Value() + 1);
        if (gameData) gameData->Save();
    };
    rewardedAdManager->Show(kPlacementPrefix + resourceOwned->LocalizationKey, give, nullptr, give, nullptr);
}

void UI_InGameCurrencyShop::SaveBalances() {
    if (currencyManager && currencyManager->gameData) currencyManager->gameData->Save();
}

void UI_InGameCurrencyShop::GiveResource() {
    if (!resourceOwned) return;
    resourceOwned->SetValue(resourceOwned->Value() + 1);
    // The coins (when paid with) and the count go out together, before the
    // press can change anything else.
    SaveBalances();
    // The press comes after the count is raised: with the count still 0, a buy request raised by
    // it would pass the test in Buy and pay again.
    if (OnBoardWithoutPopup())
        if (engine::Button* button = currentButton.Get()) button->onClick.Invoke();
    engine::RoutineScheduler::Main().Stop(lateUpdate_);
    engine::Handle<UI_InGameCurrencyShop> self(this);
    // The press may have used the unit already, so UpdateUi reads the count afresh. Stopping the
    // previous handle first leaves one update pending after quick purchases.
    lateUpdate_ = engine::RoutineScheduler::Main().CallDelayed(kUpdateDelay, [self] {
        if (UI_InGameCurrencyShop* shop = self.Get(); shop && shop->IsActiveAndEnabled()) shop->UpdateUi();
    });
}

}  // namespace economy
