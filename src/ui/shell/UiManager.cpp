/*
 * Turns level and win-screen events into two independent switches, one for button input and one
 * for the level text. OnEnable and OnDisable mirror each other, so each listener added must have
 * its removal with the same target and tag.
 */
#include "ui/shell/UiManager.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UiManager);

namespace {
// Only the addresses of these constants matter: each is a distinct tag that tells this object's
// listeners apart, so the equal values do no harm.
constexpr char kStarted = 0, kEnded = 0, kWin = 0, kPress = 0;
}

void UiManager::OnEnable() {
    if (levelManager) {
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStarted, [this](const gameplay::LevelStartedData& d) { EnableLevelText(d); });
        levelManager->OnLevelEnded += framework::Listener<>::ForTarget(this, &kEnded, [this] { DisableLevelText(); });
    }
    if (winScreenAnimator)
        winScreenAnimator->OnWinScreenAnimationStarted() +=
            framework::Listener<>::ForTarget(this, &kWin, [this] { DisableUI(); });
    if (onStartLevelPress) onStartLevelPress->Subscribe(framework::Listener<>::ForTarget(this, &kPress, [this] { EnableUI(); }));
}

void UiManager::OnDisable() {
    if (levelManager) {
        // The empty callables are never meant to run; target and tag alone pick the listener to
        // remove.
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStarted, [](const gameplay::LevelStartedData&) {});
        levelManager->OnLevelEnded -= framework::Listener<>::ForTarget(this, &kEnded, [] {});
    }
    if (winScreenAnimator)
        winScreenAnimator->OnWinScreenAnimationStarted() -= framework::Listener<>::ForTarget(this, &kWin, [] {});
    if (onStartLevelPress) onStartLevelPress->Unsubscribe(framework::Listener<>::ForTarget(this, &kPress, [] {}));
}

void UiManager::ToggleUI(bool isActive) {
    // Only interactable changes, so the buttons stay visible; a handle whose button is gone is
    // skipped.
    for (auto* button : {&settingsButton, &mainMenuButton, &shopButton, &restartButton, &undoButton, &extraBottleButton})
        if (engine::Button* b = button->Get()) b->interactable = isActive;
}

void UiManager::EnableLevelText(const gameplay::LevelStartedData&) {
    if (engine::Component* c = levelText.Get()) c->SetEnabled(true);
}

void UiManager::DisableLevelText() {
    if (engine::Component* c = levelText.Get()) c->SetEnabled(false);
}

}  // namespace ui
