/*
 * Polls each frame for a present that is due and offers it in the generic popup once the main menu
 * is the focused screen. Update only opens the popup; the popup's button calls Accept, which
 * credits the coins, clears the flag and closes it.
 */
#include "app/scenes/NotificationPresent.h"

#include "economy/resources/Resource.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/states/UISystem.h"
#include "ui/views/GenericPopupButton.h"

namespace app {

VIALMIX_REGISTER_TYPE(NotificationPresent);

void NotificationPresent::Update(const engine::Time&) {
    if (!awardPresent || !awardPresent->Value() || !uiSystem || !popupOpen) return;
    // The flag stays set until Accept, so the popup test also keeps the next frames from opening
    // the popup again.
    if (uiSystem->CurrentState() != mainMenu || uiSystem->IsFocusedStatePopup()) return;
    const int amount = presentAmount ? presentAmount->Value() : 0;
    // The popup shows an unknown key as itself, so the message goes in already worded.
    const std::string message =
        locale ? locale->LocalizeFormatted(kMessageKey, services::LocalizationSystem::TextCase::AsIs, {amount})
               : std::string(kMessageKey);
    // The button's callback may outlive this component, so it holds a handle and does nothing once
    // the component is gone.
    engine::Handle<NotificationPresent> self(this);
    std::vector<ui::GenericPopupButton> buttons{ui::GenericPopupButton(
        kOkKey, [self] { if (self) self->Accept(); }, ui::GenericButtonColor::Green)};
    popupOpen->Invoke(kTitleKey, message, buttons);
}

void NotificationPresent::Accept() {
    if (awardPresent && awardPresent->Value()) {
        if (coins) coins->Award(presentAmount ? presentAmount->Value() : 0, kCoinSource);
        awardPresent->SetValue(false);
    }
    if (popupClose) popupClose->Invoke();
}

}  // namespace app
