/*
 * Raises the connection notice through events the caller supplies, each of which may be null.
 */
#include "monetization/ads/NoInternetPopup.h"

#include "ui/views/GenericPopupButton.h"

namespace monetization {

void NoInternetPopup::Open(framework::PopupEvent* popupEvent, framework::SimpleEvent* closePopupEvent,
                           ui::UISystem* uiSystem, ui::PauseHandler* pauseHandler) {
    if (pauseHandler && uiSystem) pauseHandler->InsertState(uiSystem->GetFocusedState());
    if (!popupEvent) return;
    // The button outlives this call, so it captures the close event pointer by value.
    popupEvent->Invoke(kTitle, kMessage, {ui::GenericPopupButton(kOk, [closePopupEvent] {
                           if (closePopupEvent) closePopupEvent->Invoke();
                       })});
}

}  // namespace monetization
