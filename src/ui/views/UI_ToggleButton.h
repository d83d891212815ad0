#pragma once
// A button bound to a truth variable: a click flips the variable; the icon
// and holder sprites follow the variable's changes (delivered at the
// dispatcher's next drain, so two clicks in one frame both flip it).

#include <string>

#include "engine/gui/Image.h"
#include "framework/variables/BoolVariable.h"
#include "ui/views/ButtonElement.h"

namespace ui {

// Two values picked by a truth value.
template <class T>
struct BoolMap {
    T trueObject{};
    T falseObject{};
    const T& operator[](bool value) const { return value ? trueObject : falseObject; }
};

class UI_ToggleButton : public ButtonElement {
    VIALMIX_TYPE(UI_ToggleButton, ButtonElement)
public:
    framework::BoolVariable* variable = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Image* holderImage = nullptr;
    BoolMap<std::string> iconSprites;
    BoolMap<std::string> holderSprites;

    void OnValueChanged();
    void OnButtonClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
