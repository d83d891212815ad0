#pragma once
// The developer panel's colour picker: three sliders (red, green, blue, 0 to
// 1); any slider move raises onColorChanged with the colour they make.

#include "engine/core/Component.h"
#include "engine/gui/Slider.h"
#include "framework/events/Action.h"

namespace ui {

class ColorPicker : public engine::Component {
    VIALMIX_TYPE(ColorPicker, engine::Component)
public:
    engine::Handle<engine::Slider> red, green, blue;
    framework::Action<engine::Color> onColorChanged;

    engine::Color CurrentColor() const;

protected:
    void Awake() override;
};

}  // namespace ui
