/*
 * Reads all three sliders again whichever one moved; a missing slider counts as 0 and alpha is
 * fixed at 1.
 */
#include "ui/menus/ColorPicker.h"

#include "framework/runtime/ActionExtensions.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ColorPicker);

engine::Color ColorPicker::CurrentColor() const {
    auto v = [](const engine::Handle<engine::Slider>& s) { return s ? s->Value() : 0.f; };
    return {v(red), v(green), v(blue), 1.f};
}

void ColorPicker::Awake() {
    // Listeners capture a handle, so a slider that outlives the picker raises nothing.
    engine::Handle<ColorPicker> self(this);
    for (auto* slider : {red.Get(), green.Get(), blue.Get()})
        if (slider)
            slider->onValueChanged.AddPersistentListener([self](float) {
                if (self) framework::ActionExtensions::Fire(self->onColorChanged, self->CurrentColor());
            });
}

}  // namespace ui
