/*
 * Listens to screen switches while enabled and recomputes the game-on flag after each; HideBottles
 * works apart from that and raises the two hide events.
 */
#include "gameplay/level/GameStateSetter.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(GameStateSetter);

namespace {
// Only its address counts: together with the owner it names the subscription in both calls.
const char kStateChangedTag = 0;
}  // namespace

void GameStateSetter::OnEnable() {
    // Keeps the service subscribed to, so OnDisable leaves that one even if uiSystem has changed
    // since.
    if ((subscribed_ = uiSystem))
        subscribed_->SubscribeStateChanged(this, &kStateChangedTag, [this](const engine::Asset* s, bool popup) {
            CheckForGamePlay(s, popup);
        });
}

void GameStateSetter::OnDisable() {
    if (subscribed_) subscribed_->UnsubscribeStateChanged(this, &kStateChangedTag);
    subscribed_ = nullptr;
}

void GameStateSetter::CheckForGamePlay(const engine::Asset* newState, bool /*isPopup*/) {
    if (!isGameOn) return;
    const bool noPopup = uiSystem && uiSystem->CurrentPopup() == emptyPopupState;
    isGameOn->SetValue(newState && newState == gameplayState && noPopup);
}

void GameStateSetter::HideBottles() {
    if (!canPause || !canPause->Value()) return;
    if (onHideTutorial) onHideTutorial->Invoke();
    if (onHideBottles) onHideBottles->Invoke();
}

}  // namespace gameplay
