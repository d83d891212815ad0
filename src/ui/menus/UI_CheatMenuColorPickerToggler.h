#pragma once
// While its view is open, the colour picker recolours the backgrounds
// through the developer panel (ChangeBackgroundToColor).

#include "ui/menus/ColorPicker.h"
#include "ui/menus/UI_CheatMenu.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UI_CheatMenuColorPickerToggler : public UIBehaviour_Component {
    VIALMIX_TYPE(UI_CheatMenuColorPickerToggler, UIBehaviour_Component)
public:
    engine::Handle<ColorPicker> colorPicker;
    engine::Handle<UI_CheatMenu> cheatMenu;

    void Activated() override;
    void Deactivated() override;
};

}  // namespace ui
