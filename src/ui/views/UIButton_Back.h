#pragma once
// A view's plain back button: closes the current popup.

#include "ui/states/UISystem.h"
#include "ui/views/ButtonElement.h"

namespace ui {

class UIButton_Back : public ButtonElement {
    VIALMIX_TYPE(UIButton_Back, ButtonElement)
public:
    void OnButtonClick() override {
        ButtonElement::OnButtonClick();
        if (uiSystem) uiSystem->OnBack();
    }
    UISystem* uiSystem = nullptr;
};

}  // namespace ui
