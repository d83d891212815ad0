#pragma once
// A button that switches to one state.

#include "ui/states/UIStateBase.h"
#include "ui/views/ButtonElement.h"

namespace ui {

class UIStateButton : public ButtonElement {
    VIALMIX_TYPE(UIStateButton, ButtonElement)
public:
    void OnButtonClick() override {
        ButtonElement::OnButtonClick();
        if (state) state->Activate();
    }
    UIStateBase* state = nullptr;
};

}  // namespace ui
