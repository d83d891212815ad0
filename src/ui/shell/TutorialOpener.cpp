/*
 * Raises the load event first, even when the UI is not wired, then leaves all changes to play to
 * PauseHandler.
 */
#include "ui/shell/TutorialOpener.h"

namespace ui {

VIALMIX_REGISTER_TYPE(TutorialOpener);

void TutorialOpener::OpenTutorialLevel() {
    if (onLoadLevel) onLoadLevel->Invoke(levelToOpen);
    if (!uiSystem || !pauseHandler) return;
    // Both null and the empty popup mean that none is open.
    const bool popupOpen = uiSystem->CurrentPopupState() && uiSystem->CurrentPopupState() != emptyPopupState;
    if (uiSystem->CurrentState() == gameplayState) {
        if (popupOpen) pauseHandler->Unpause();
        return;
    }
    if (popupOpen) uiSystem->ClearAllPopups();
    pauseHandler->Pause(gameplayState);
}

}  // namespace ui
