/*
 * Holds an on/off value for a clickable widget and mirrors it in a graphic, which is updated
 * before listeners hear of the change.
 */
#include "engine/gui/Toggle.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Toggle);

void Toggle::Show() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::SetIsOn(bool on) {
    // Setting the present value again notifies nobody.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
