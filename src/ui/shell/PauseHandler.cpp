/*
 * Pairs each pause with its resume through three remembered facts: the screen left, whether play
 * was taken away, and whether the pause was refused. Pause writes them, and both unpause calls
 * read them, going back in the UI before RestorePlay turns the game on.
 */
#include "ui/shell/PauseHandler.h"

namespace ui {

VIALMIX_REGISTER_TYPE(PauseHandler);

void PauseHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_uiSystem", uiSystem);
    v.Field("_gameState", gameState);
    v.Field("_emptyPopupState", emptyPopupState);
    v.Field("_isGameOn", isGameOn);
    v.Field("_canPause", canPause);
}

void PauseHandler::Pause(UIStateBase* newState) {
    UIStateBase* current = uiSystem ? uiSystem->CurrentState() : nullptr;
    const bool allowed = canPause && canPause->Value();
    if (!uiSystem || !newState || current == newState || !allowed) {
        data_.lastPauseRefused = true;
        return;
    }
    data_.lastPauseRefused = false;
    // Recorded before the switch, so listeners running inside Activate already find the game off.
    InsertState(current);
    newState->Activate();
}

void PauseHandler::InsertState(UIStateBase* state) {
    data_.lastState = state;
    data_.changedState = false;
    if (state && state == gameState && isGameOn && isGameOn->Value()) {
        data_.changedState = true;
        isGameOn->SetValue(false);
    }
}

bool PauseHandler::ConsumeRefusal() {
    if (!data_.lastPauseRefused) return false;
    data_.lastPauseRefused = false;
    return true;
}

void PauseHandler::Unpause() {
    // The refusal is tested first, so it is used up even when there is no UI system.
    if (ConsumeRefusal() || !uiSystem) return;
    uiSystem->OnBack();
    RestorePlay();
}

void PauseHandler::UnpauseScreen() {
    if (ConsumeRefusal() || !uiSystem) return;
    if (uiSystem->CurrentPopupState() == emptyPopupState) uiSystem->OnBack_Screen();
    else uiSystem->OnBack();
    RestorePlay();
}

void PauseHandler::RestorePlay() {
    if (data_.lastState && data_.lastState == gameState && data_.changedState && isGameOn) isGameOn->SetValue(true);
}

}  // namespace ui
