#include "economy/rewards/UI_CurrencyToggler.h"

#include <algorithm>

#include "ui/animation/GraphicProperties.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_CurrencyToggler);

namespace {

constexpr char kCoinsTag = 0, kDisplayingTag = 0, kStateTag = 0;

void FadeIn(const engine::Handle<ui::SecventialFader>& fader) {
    if (ui::SecventialFader* f = fader.Get()) f->CreateAnimationIn(false).Play();
}
void FadeOut(const engine::Handle<ui::SecventialFader>& fader) {
    if (ui::SecventialFader* f = fader.Get()) f->CreateAnimationOut(false).Play();
}

}  // namespace

void UI_CurrencyToggler::OnEnable() {
    (void)areFadersResetting_;
    auto toggle = [this] { ToggleCurrencyBuyButtonStatus(); };
    if (coinsOwned) coinsOwned->Subscribe(framework::Listener<>::ForTarget(this, &kCoinsTag, toggle));
    if (isDisplayingBuyButton) isDisplayingBuyButton->Subscribe(framework::Listener<>::ForTarget(this, &kDisplayingTag, toggle));
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<ui::UIStateBase*, bool>::ForTarget(
            this, &kStateTag, [this](ui::UIStateBase* state, bool popup) { StateChanged(state, popup); });
    ToggleCurrencyBuyButtonStatus();
}

void UI_CurrencyToggler::OnDisable() {
    if (coinsOwned) coinsOwned->Unsubscribe(framework::Listener<>::ForTarget(this, &kCoinsTag, [] {}));
    if (isDisplayingBuyButton) isDisplayingBuyButton->Unsubscribe(framework::Listener<>::ForTarget(this, &kDisplayingTag, [] {}));
    if (uiSystem)
        uiSystem->onStateChanged -=
            framework::Listener<ui::UIStateBase*, bool>::ForTarget(this, &kStateTag, [](ui::UIStateBase*, bool) {});
    engine::RoutineScheduler::Main().Stop(fadeDelay_);
    fadeTween_.Kill();
}

int UI_CurrencyToggler::Cost() const { return coinsCost ? std::max(0, coinsCost->Value()) : 0; }

bool UI_CurrencyToggler::CanShowBuyHolder() const {
    UI_InGameCurrencyShop* shop = currencyShop.Get();
    const Resource* stock = shop ? shop->ResourceOwned() : nullptr;
    // Only while the shop shows its purchase look (a free restart takes the
    // ask back; asked off the board, the look waits for the board), and never
    // for a stock the currency manager has no price for, whatever the cost
    // variable wired here says.
    return stock && stock->Value() <= 0 && isDisplayingBuyButton && isDisplayingBuyButton->Value() &&
           shop->PopupDisplayed() && coinsCost && useCoinsForPowerUps && useCoinsForPowerUps->Value() &&
           coinsOwned && coinsOwned->Value() >= Cost() && shop->Price().has_value();
}

void UI_CurrencyToggler::ToggleCurrencyBuyButtonStatus() {
    // Off the board the shop only notes what it means to show and applies it
    // when the board comes back: a look changed here meanwhile would be stale
    // by then (the counts and the coins are still being loaded at start).
    const UI_InGameCurrencyShop* shop = currencyShop.Get();
    const bool displaying = isDisplayingBuyButton && isDisplayingBuyButton->Value() && shop && shop->PopupDisplayed();
    const bool coinsAllowed = useCoinsForPowerUps && useCoinsForPowerUps->Value();
    if (displaying && coinsAllowed && coinsOwned && coinsCost && coinsOwned->Value() < Cost()) {
        // The player can no longer pay: the ad is the way to the unit.
        if (engine::CanvasGroup* g = buyContainer.Get()) g->alpha = 0.f;
        FadeOut(defaultContainerFader);
        FadeOut(buyContainerFader);
        FadeIn(adsContainerFader);
        FadeIn(circleFader);
    } else if (CanShowBuyHolder()) {
        if (engine::CanvasGroup* g = buyContainer.Get()) g->alpha = 1.f;
        FadeOut(adsContainerFader);
        FadeOut(circleFader);
        // The buy look itself comes back too: after the ad look it had faded
        // out, and the group's alpha alone would show an empty button.
        FadeIn(buyContainerFader);
    }
}

void UI_CurrencyToggler::StateChanged(ui::UIStateBase* state, bool) {
    const bool allowed = state && state == allowedState;
    if (allowed) ToggleCurrencyBuyButtonStatus();
    engine::RoutineScheduler::Main().Stop(fadeDelay_);
    engine::Handle<UI_CurrencyToggler> self(this);
    fadeDelay_ = engine::RoutineScheduler::Main().CallDelayed(FADE_DURATION, [self, allowed] {
        UI_CurrencyToggler* toggler = self.Get();
        if (!toggler) return;
        toggler->fadeTween_.Kill();
        engine::CanvasGroup* group = toggler->buyContainer.Get();
        if (!group) return;
        const float target = allowed && toggler->CanShowBuyHolder() ? 1.f : 0.f;
        toggler->fadeTween_ = engine::FadeTo(ui::CanvasGroupAlpha(group), target, FADE_DURATION, group->Owner());
    });
}

void UI_CurrencyToggler::ToggleContainers(bool on) {
    if (engine::CanvasGroup* g = buyContainer.Get()) g->alpha = on ? 1.f : 0.f;
}

}  // namespace economy
