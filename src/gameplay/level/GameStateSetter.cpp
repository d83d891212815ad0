#include "gameplay/level/GameStateSetter.h"

#include "ui/states/UISystem.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(GameStateSetter);

namespace {
int kStateChangedTag;
framework::Listener<ui::UIStateBase*, bool> StateChanged(GameStateSetter* setter) {
    return framework::Listener<ui::UIStateBase*, bool>::ForTarget(
        setter, &kStateChangedTag, [setter](ui::UIStateBase* s, bool popup) { setter->CheckForGamePlay(s, popup); });
}
}  // namespace

void GameStateSetter::OnEnable() {
    if ((subscribed_ = uiSystem)) subscribed_->onStateChanged += StateChanged(this);
}

void GameStateSetter::OnDisable() {
    if (subscribed_) subscribed_->onStateChanged -= StateChanged(this);
    subscribed_ = nullptr;
}

void GameStateSetter::CheckForGamePlay(ui::UIStateBase* newState, bool /*isPopup*/) {
    if (!isGameOn) return;
    const bool noPopup = uiSystem && uiSystem->CurrentPopupState() == emptyPopupState;
    isGameOn->SetValue(newState && newState == gameplayState && noPopup);
}

void GameStateSetter::HideBottles() {
    if (!canPause || !canPause->Value()) return;
    if (onHideTutorial) onHideTutorial->Invoke();
    if (onHideBottles) onHideBottles->Invoke();
}

}  // namespace gameplay
