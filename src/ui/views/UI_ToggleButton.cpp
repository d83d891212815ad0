/*
 * Writes clicks to the variable and draws only from OnValueChanged, so the sprites also follow
 * changes made elsewhere.
 */
#include "ui/views/UI_ToggleButton.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ToggleButton);

namespace {
framework::Listener<> ValueListener(UI_ToggleButton* self) {
    return framework::Listener<>::Bind(self, &UI_ToggleButton::OnValueChanged);
}
}  // namespace

void UI_ToggleButton::OnEnable() {
    ButtonElement::OnEnable();
    if (!variable) return;
    variable->Subscribe(ValueListener(this));
    // Draws the current value at once, since the subscription alone only reports later changes.
    OnValueChanged();
}

void UI_ToggleButton::OnDisable() {
    ButtonElement::OnDisable();
    if (variable) variable->Unsubscribe(ValueListener(this));
}

void UI_ToggleButton::OnValueChanged() {
    if (!variable) return;
    bool value = variable->Value();
    if (iconImage) iconImage->sprite = iconSprites[value];
    if (holderImage) holderImage->sprite = holderSprites[value];
}

void UI_ToggleButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    // No sprite is touched here; the variable's change brings OnValueChanged.
    if (variable) variable->SetValue(!variable->Value());
}

}  // namespace ui
