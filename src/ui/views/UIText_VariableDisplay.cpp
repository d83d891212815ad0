/*
 * Registers the variable display types and implements the generic one, which shows a variable's
 * display text and refreshes it on change events while enabled.
 */
#include "ui/views/UIText_VariableDisplay.h"

#include "engine/io/CompositeFormat.h"
#include "ui/views/UIText_VariableDisplay_Generic.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIText_VariableDisplay_Int);
VIALMIX_REGISTER_TYPE(UI_TextVariableDisplayInt);
VIALMIX_REGISTER_TYPE(UIText_VariableDisplay_Float);
VIALMIX_REGISTER_TYPE(UIText_VariableDisplay_String);
VIALMIX_REGISTER_TYPE(UIText_VariableDisplay_Generic);

namespace {
framework::Listener<> DisplayListener(UIText_VariableDisplay_Generic* self) {
    return framework::Listener<>::Bind(self, &UIText_VariableDisplay_Generic::UpdateText);
}
}  // namespace

void UIText_VariableDisplay_Generic::OnEnable() {
    if (!variable) return;
    variable->OnDisplayValueChanged += DisplayListener(this);
    // Catches up with changes made while the display was disabled and not listening.
    UpdateText();
}

void UIText_VariableDisplay_Generic::OnDisable() {
    if (variable) variable->OnDisplayValueChanged -= DisplayListener(this);
}

void UIText_VariableDisplay_Generic::UpdateText() {
    if (!variable) return;
    if (!text_ && Owner()) text_ = Owner()->GetComponent<engine::Text>();
    // The case is applied before formatting, so it affects the value alone: uppercase with the
    // context "Mode {0}" and the value "easy" gives "Mode EASY".
    std::string s = services::LocalizationSystem::ApplyCase(variable->DisplayValue(), textCase);
    if (!context.empty()) s = engine::Format(context, {engine::FormatArg(s)});
    if (auto* t = text_.Get()) t->text = s;
}

}  // namespace ui
