/*
 * Adds a listener to the picker's colour event on activation and takes it off on deactivation. The
 * listener is not stored: Recolour builds a matching one each time from the same menu and tag.
 */
#include "ui/menus/UI_CheatMenuColorPickerToggler.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_CheatMenuColorPickerToggler);

namespace {
// Only its address is used, as part of the listener's identity, because two lambdas cannot be
// compared. A different tag on removal would not match the listener added.
constexpr char kTag = 0;
framework::Listener<engine::Color> Recolour(const engine::Handle<UI_CheatMenu>& menu) {
    return framework::Listener<engine::Color>::ForTarget(menu.Get(), &kTag, [menu](engine::Color c) {
        if (menu) menu->ChangeBackgroundToColor(c);
    });
}
}  // namespace

void UI_CheatMenuColorPickerToggler::Activated() {
    UIBehaviour_Component::Activated();
    if (colorPicker && cheatMenu) colorPicker->onColorChanged += Recolour(cheatMenu);
}

void UI_CheatMenuColorPickerToggler::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (colorPicker && cheatMenu) colorPicker->onColorChanged -= Recolour(cheatMenu);
}

}  // namespace ui
