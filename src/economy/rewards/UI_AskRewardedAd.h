#pragma once
// Free coins after the shop. Leaving the shop screen for a state not in
// `dontAskStates` while a rewarded ad is ready opens the offer popup a
// quarter of a second later, provided that state is still the one shown.
// The offer's amount is read when it opens (remote values arrive after this
// asset is loaded). Watching asks for one ad at "reward_shop_close": its
// reward (or, online with nothing loaded, its absence) flies the coins and
// the popup closes when they have landed; an ad closed early closes the
// popup with nothing. One ad and one flight per offer.
//
// Data: "_uiSystem", "_shopState", "_askRewardedState", "_dontAskStates",
// "_rewardedAdManager", "_adsSystem", "_pauseHandler", "_onCoinsAnimationEnded",
// "_onLockBackButton", "_onAskedFreeCoins", "_freeCoinsAmount",
// "_onCoinsAnimationStarted", "_coinsResource". Loading enables it.

#include <memory>
#include <string>
#include <vector>

#include "economy/resources/Resource.h"
#include "economy/rewards/ResourceReward.h"
#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/Vector2IntEvent.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/RewardedAdManager.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UISystem.h"

namespace economy {

class UI_AskRewardedAd : public engine::Asset {
    VIALMIX_TYPE(UI_AskRewardedAd, engine::Asset)
public:
    static constexpr float ASK_DELAY = 0.25f;
    static constexpr const char* kPlacement = "reward_shop_close";
    static constexpr const char* kCollectAction = "collect";

    ui::UISystem* uiSystem = nullptr;
    ui::UIStateBase* shopState = nullptr;
    ui::UIStateBase* askRewardedState = nullptr;
    std::vector<ui::UIStateBase*> dontAskStates;
    monetization::RewardedAdManager* rewardedAdManager = nullptr;
    monetization::AdsSystem* adsSystem = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    framework::SimpleEvent* onCoinsAnimationEnded = nullptr;
    framework::SimpleEvent* onLockBackButton = nullptr;
    framework::SimpleEvent* onAskedFreeCoins = nullptr;
    framework::IntVariable_Configurable* freeCoinsAmount = nullptr;
    framework::Vector2IntEvent* onCoinsAnimationStarted = nullptr;
    Resource* coinsResource = nullptr;

    framework::Action<const ResourceReward&, bool, const std::string&> OnWatchRewardedAdPress;
    framework::Action<const ResourceReward&, bool> OnRewardedAdPopupShow;
    framework::Action<const ResourceReward&> OnRewardedAdCompleted;

    void Enable();
    void Disable();
    void CheckAsk(ui::UIStateBase* newState, bool isPopup);
    void AskFreeCoins();
    void ShowRewardedAd();
    void GiveReward();
    void ClosePopup();

    const ResourceReward* SelectedReward() const { return selectedReward_.get(); }
    bool IsOfferOpen() const { return offerOpen_; }
    // The current (or last) offer's coins were granted.
    bool RewardGiven() const { return given_; }

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    bool AdReady() const { return adsSystem && adsSystem->rewardedAds.IsReady(); }

    bool enabled_ = false;
    ui::UIStateBase* lastState_ = nullptr;
    std::unique_ptr<ResourceReward> selectedReward_;
    bool offerOpen_ = false;
    bool watched_ = false;
    bool given_ = false;
};

}  // namespace economy
