/*
 * Routes clicks and value changes through isOn(bool), while UpdateView alone raises no event.
 */
#include "ui/views/UI_Toggle.h"

#include "framework/runtime/ActionExtensions.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_Toggle);

void UI_Toggle::isOn(bool value) {
    // Stored here too, because UpdateView returns before storing when activeObject is empty.
    isOn_ = value;
    UpdateView(value);
    framework::ActionExtensions::Fire(onValueChanged, value);
}

void UI_Toggle::UpdateView(bool value) {
    engine::SceneObject* shown = activeObject.Get();
    if (!shown) return;
    isOn_ = value;
    shown->SetActive(value);
}

void UI_Toggle::Click() {
    if (isOn_ && lockUncheck) return;
    isOn(!isOn_);
}

}  // namespace ui
