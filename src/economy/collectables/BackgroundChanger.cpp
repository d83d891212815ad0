/*
 * Cross-fades background pictures between two pairs of sprites and shows or hides the front home
 * picture as the UI state changes. A load notification runs ChangeBackground, which fills the
 * hidden pair and makes it the front one; state changes reach EnableMenuBackground through
 * CheckBackgroundsSwap. Both paths share the tweens in faders_, so running fades are stopped
 * before new ones start.
 */
#include "economy/collectables/BackgroundChanger.h"

#include <algorithm>

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(BackgroundChanger);

namespace {
// The addresses of these tags tell the two listeners apart, so OnDisable can remove each with an
// empty function.
constexpr char kStateTag = 0;
constexpr char kLoadedTag = 0;
}  // namespace

void BackgroundChanger::OnEnable() {
    ChangeBackground();
    selectedBackgroundsSet_ = 1;
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<ui::UIStateBase*, bool>::ForTarget(
            this, &kStateTag, [this](ui::UIStateBase* state, bool popup) { CheckBackgroundsSwap(state, popup); });
    if (backgroundsUnlockingManager)
        backgroundsUnlockingManager->OnLoadedBackgroundsChanged +=
            framework::Listener<>::ForTarget(this, &kLoadedTag, [this] { ChangeBackground(); });
}

void BackgroundChanger::OnDisable() {
    if (uiSystem)
        uiSystem->onStateChanged -=
            framework::Listener<ui::UIStateBase*, bool>::ForTarget(this, &kStateTag, [](ui::UIStateBase*, bool) {});
    if (backgroundsUnlockingManager)
        backgroundsUnlockingManager->OnLoadedBackgroundsChanged -= framework::Listener<>::ForTarget(this, &kLoadedTag, [] {});
}

engine::SpriteRenderer* BackgroundChanger::Renderer(int index) const {
    const Set& set = index < 2 ? firstBackgroundsSet : secondBackgroundsSet;
    return set[static_cast<std::size_t>(index % 2)].Get();
}

void BackgroundChanger::StopFades(bool complete) {
    for (auto& f : faders_)
        if (f.IsActive()) f.Kill(complete);
}

// Stop this index's running fade first: the new handle overwrites the old one, which StopFades
// could then no longer reach.
void BackgroundChanger::Fade(int index, float alpha) {
    engine::SpriteRenderer* r = Renderer(index);
    if (!r) return;
    engine::Handle<engine::SpriteRenderer> h(r);
    engine::TweenProperty<engine::Color> colour{[h] { return h ? h->color : engine::Color{}; },
                                                 [h](engine::Color c) {
                                                     if (h) h->color = c;
                                                 }};
    faders_[static_cast<std::size_t>(index)] =
        engine::FadeTo(colour, alpha, swapDuration, engine::TweenTarget(r->Owner())).SetEase(engine::Ease::OutSine);
}

void BackgroundChanger::ChangeBackground() {
    BackgroundsUnlockingManager* service = backgroundsUnlockingManager;
    if (!service || (service->LoadedHomeBackground().empty() && service->LoadedGameplayBackground().empty())) return;
    // With set 1 in front, hidden is 2: sprites 2 and 3 take the new pictures and fade to 1, while
    // 0 and 1 fade to 0.
    const int hidden = selectedBackgroundsSet_ == 1 ? 2 : 0;  // the first index of the hidden set
    if (auto* home = Renderer(hidden)) home->sprite = service->LoadedHomeBackground();
    if (auto* board = Renderer(hidden + 1)) board->sprite = service->LoadedGameplayBackground();
    StopFades(false);
    const float firstAlpha = selectedBackgroundsSet_ == 1 ? 0.f : 1.f;
    for (int i = 0; i < 4; ++i) Fade(i, i < 2 ? firstAlpha : 1.f - firstAlpha);
    // Must change before the check below, because EnableMenuBackground reads it to find the front
    // set.
    selectedBackgroundsSet_ = selectedBackgroundsSet_ == 1 ? 2 : 1;
    if (uiSystem && uiSystem->CurrentState())
        CheckBackgroundsSwap(uiSystem->CurrentState(), ui::UIStateBase::IsPopupKind(uiSystem->CurrentState()), false);
}

void BackgroundChanger::CheckBackgroundsSwap(ui::UIStateBase* newState, bool isPopup, bool shouldComplete) {
    if (isPopup) return;
    const bool gameplay = std::find(gameplayStates.begin(), gameplayStates.end(), newState) != gameplayStates.end();
    EnableMenuBackground(gameplay, shouldComplete);
}

void BackgroundChanger::EnableMenuBackground(bool isGameplay, bool shouldComplete) {
    // Completing puts an interrupted fade at its end value; without it the new fades start from
    // the alpha reached so far.
    if (shouldComplete) StopFades(true);
    StopFades(false);
    const int front = selectedBackgroundsSet_ != 1 ? 2 : 0;
    const int back = front == 0 ? 2 : 0;
    Fade(front, isGameplay ? 0.f : 1.f);
    // The front board stays opaque beneath the home picture, so fading that picture out is enough
    // to reveal it.
    Fade(front + 1, 1.f);
    Fade(back, 0.f);
    Fade(back + 1, 0.f);
}

}  // namespace economy
