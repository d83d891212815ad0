/*
 * Copies the rectangle's size into the material when enabled, so a later resize isn't seen until
 * the next enable.
 */
#include "ui/animation/RadialImage.h"

#include "engine/core/RectTransform.h"

namespace ui {

VIALMIX_REGISTER_TYPE(RadialImage);

void RadialImage::OnEnable() {
    engine::Image::OnEnable();
    const engine::RectTransform* rect = GetRectTransform();
    const engine::Vec2 size = rect ? rect->Size() : engine::Vec2{};
    Properties().SetFloat(Width, size.x);
    Properties().SetFloat(Height, size.y);
}

}  // namespace ui
