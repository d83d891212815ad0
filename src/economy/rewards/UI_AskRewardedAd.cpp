/*
 * Offers free coins on leaving the shop and starts their flight once an ad has earned them. State
 * changes reach CheckAsk(), which queues AskFreeCoins(); ShowRewardedAd() then gives the ad
 * manager callbacks that lead to GiveReward() or straight to the end event. That event closes the
 * popup, so a finished flight and an ad without reward both end in ClosePopup(). The flags
 * offerOpen_, watched_ and given_ turn away calls that come out of turn.
 */
#include "economy/rewards/UI_AskRewardedAd.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_AskRewardedAd);

namespace {
// Only the addresses of these tags matter: with the target they identify a listener, which is why
// Disable() can unsubscribe with empty lambdas.
constexpr char kStateTag = 0;
constexpr char kEndedTag = 0;
}  // namespace

void UI_AskRewardedAd::Enable() {
    if (enabled_) return;
    enabled_ = true;
    lastState_ = nullptr;
    // An early reward, so that SelectedReward() is not null before the first offer; AskFreeCoins()
    // replaces it.
    selectedReward_ = std::make_unique<ResourceReward>(BaseReward(coinsResource, freeCoinsAmount ? freeCoinsAmount->Value() : 0));
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<ui::UIStateBase*, bool>::ForTarget(
            this, &kStateTag, [this](ui::UIStateBase* state, bool popup) { CheckAsk(state, popup); });
    if (onCoinsAnimationEnded)
        onCoinsAnimationEnded->Subscribe(framework::SimpleEvent::ListenerType::ForTarget(this, &kEndedTag, [this] { ClosePopup(); }));
}

void UI_AskRewardedAd::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    if (uiSystem)
        uiSystem->onStateChanged -= framework::Listener<ui::UIStateBase*, bool>::ForTarget(this, &kStateTag, [](ui::UIStateBase*, bool) {});
    if (onCoinsAnimationEnded)
        onCoinsAnimationEnded->Unsubscribe(framework::SimpleEvent::ListenerType::ForTarget(this, &kEndedTag, [] {}));
}

void UI_AskRewardedAd::CheckAsk(ui::UIStateBase* newState, bool) {
    // lastState_ is null after Enable(), so the first change reported never counts as leaving the
    // shop.
    const bool leavingShop = shopState && lastState_ == shopState;
    // Stored before the early return below, or the next change would be compared with an outdated
    // state.
    lastState_ = newState;
    if (!leavingShop || std::find(dontAskStates.begin(), dontAskStates.end(), newState) != dontAskStates.end() ||
        !AdReady())
        return;
    ui::UISystem* system = uiSystem;
    engine::RoutineScheduler::Main().CallDelayed(ASK_DELAY, [this, system, newState] {
        // The player may have moved on meanwhile: the offer belongs to the state the shop was left for.
        if (system && system->GetFocusedState() != newState) return;
        AskFreeCoins();
    });
}

void UI_AskRewardedAd::AskFreeCoins() {
    if (offerOpen_) return;
    selectedReward_ = std::make_unique<ResourceReward>(BaseReward(coinsResource, freeCoinsAmount ? freeCoinsAmount->Value() : 0));
    offerOpen_ = true;
    watched_ = given_ = false;
    if (pauseHandler) pauseHandler->Pause(askRewardedState);
    if (pauseHandler && pauseHandler->LastPauseRefused()) {
        // Play could not be paused (a pour is running): no offer this time.
        pauseHandler->Unpause();
        offerOpen_ = false;
        return;
    }
    // Readiness is asked anew, since ASK_DELAY has passed since CheckAsk() saw it.
    OnRewardedAdPopupShow(*selectedReward_, AdReady());
}

void UI_AskRewardedAd::ShowRewardedAd() {
    if (!offerOpen_ || watched_) return;
    // Set before Show(), so that an offline callback run inside that call can still clear it.
    watched_ = true;
    const bool ready = AdReady();
    auto give = [this] { GiveReward(); };
    // The end event closes the popup through ClosePopup(). Once given_ is set this does nothing,
    // so the ad's closing cannot cut the flight short.
    auto noReward = [this] {
        if (!given_ && offerOpen_ && onCoinsAnimationEnded) onCoinsAnimationEnded->Invoke();
    };
    // Offline no ad was shown: the offer stays and may be watched again.
    auto offline = [this] { watched_ = false; };
    if (rewardedAdManager)
        rewardedAdManager->Show(kPlacement, give, noReward, give, offline);
    else
        give();
    OnWatchRewardedAdPress(*selectedReward_, ready, kCollectAction);
}

void UI_AskRewardedAd::GiveReward() {
    // The manager holds this method under two callbacks; given_ lets just the first call start a
    // flight.
    if (!offerOpen_ || given_) return;
    given_ = true;
    if (onAskedFreeCoins) onAskedFreeCoins->Invoke();
    if (onLockBackButton) onLockBackButton->Invoke();
    OnRewardedAdCompleted(*selectedReward_);
    if (onCoinsAnimationStarted)
        onCoinsAnimationStarted->Invoke(engine::Vec2{0.f, 0.f}, selectedReward_->baseReward.amount, onCoinsAnimationEnded);
    else if (onCoinsAnimationEnded)
        onCoinsAnimationEnded->Invoke();
}

// End events raised with no offer open stop here, so they do not undo a pause this offer did not
// take.
void UI_AskRewardedAd::ClosePopup() {
    if (!offerOpen_) return;
    offerOpen_ = false;
    if (pauseHandler) pauseHandler->Unpause();
}

void UI_AskRewardedAd::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_uiSystem", uiSystem);
    v.Field("_shopState", shopState);
    v.Field("_askRewardedState", askRewardedState);
    v.Field("_dontAskStates", dontAskStates);
    v.Field("_rewardedAdManager", rewardedAdManager);
    v.Field("_adsSystem", adsSystem);
    v.Field("_pauseHandler", pauseHandler);
    v.Field("_onCoinsAnimationEnded", onCoinsAnimationEnded);
    v.Field("_onLockBackButton", onLockBackButton);
    v.Field("_onAskedFreeCoins", onAskedFreeCoins);
    v.Field("_freeCoinsAmount", freeCoinsAmount);
    v.Field("_onCoinsAnimationStarted", onCoinsAnimationStarted);
    v.Field("_coinsResource", coinsResource);
}

}  // namespace economy
