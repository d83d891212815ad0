#pragma once
// The background popup's OK: a free background (coin price 0) becomes the
// selected one, a priced one is left for the collection, where it is bought;
// either way the popup closes. A press while the popup is not showing does
// nothing.

#include "framework/variables/StringVariable.h"
#include "ui/views/ButtonElement.h"

namespace economy {

class BackgroundsUnlockingManager;
class UI_UnlockBackground;

class UI_UnlockBackgroundOkButton : public ui::ButtonElement {
    VIALMIX_TYPE(UI_UnlockBackgroundOkButton, ui::ButtonElement)
public:
    framework::StringVariable* selectedBackground = nullptr;
    BackgroundsUnlockingManager* bottleUnlockingManager = nullptr;
    engine::Handle<UI_UnlockBackground> unlockBackground;

    void OnButtonClick() override;
};

}  // namespace economy
