/*
 * Paints a tab's image and label from the switch it is bound to, and leaves them alone while none
 * is bound.
 */
#include "economy/collectables/ButtonSelector.h"

#include "ui/animation/GraphicProperties.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ButtonSelector);

void ButtonSelector::Behave() {
    if (!variable) return;
    const bool on = On();
    if (engine::Image* image = targetImage.Get()) {
        ui::FadeGraphic(image, on ? 1.f : 0.f, kFadeDuration);
        // The sprite changes at once while the fade is timed, so a tab fading out already wears
        // its deselected sprite.
        image->sprite = on ? selectedSprite : deselectedSprite;
    }
    if (engine::Text* label = text.Get()) label->color = on ? selectedColor : deselectedColor;
}

}  // namespace economy
