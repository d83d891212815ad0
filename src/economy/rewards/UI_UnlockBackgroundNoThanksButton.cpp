/*
 * Runs the base click handling, then closes the popup, or does no more when the handle no longer
 * resolves.
 */
#include "economy/rewards/UI_UnlockBackgroundNoThanksButton.h"

#include "economy/rewards/UI_UnlockBackground.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockBackgroundNoThanksButton);

void UI_UnlockBackgroundNoThanksButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (UI_UnlockBackground* popup = unlockBackground.Get()) popup->Close();
}

}  // namespace economy
