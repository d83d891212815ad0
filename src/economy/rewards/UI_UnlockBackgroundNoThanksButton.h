#pragma once
// The background popup's other button (and its back key): closes the popup,
// selecting nothing.

#include "ui/views/ButtonElement.h"

namespace economy {

class UI_UnlockBackground;

class UI_UnlockBackgroundNoThanksButton : public ui::ButtonElement {
    VIALMIX_TYPE(UI_UnlockBackgroundNoThanksButton, ui::ButtonElement)
public:
    engine::Handle<UI_UnlockBackground> unlockBackground;

    void OnButtonClick() override;
};

}  // namespace economy
