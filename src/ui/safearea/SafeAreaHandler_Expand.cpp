/*
 * Computes a taller rectangle from the size saved on waking, so enabling it again and again does
 * not add the growth twice.
 */
#include "ui/safearea/SafeAreaHandler_Expand.h"

#include "ui/safearea/SafeAreaFit.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SafeAreaHandler_Expand);

void SafeAreaHandler_Expand::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>()) startSizeDelta_ = rect->sizeDelta;
}

void SafeAreaHandler_Expand::Apply() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::ScreenInfo screen = SafeAreaFit::Screen();
    if (screen.orientation != engine::ScreenOrientation::Portrait) {
        rect->sizeDelta = startSizeDelta_;
        return;
    }
    engine::Vec2 canvas;
    if (screen.height <= 0 || !SafeAreaFit::CanvasSize(*this, canvas, warned_)) return;
    // Converts screen pixels to canvas units: a canvas 2000 high on a screen 1000 high gives 2, so
    // a bottom inset of 50 adds 100 plus sizeOffset.
    const float k = canvas.y / static_cast<float>(screen.height);
    const float yMin = screen.safeArea.y;
    const float band = canvas.y - screen.safeArea.height;
    // An inset of 1 or less counts as none. If the band is no larger either, the size is left
    // untouched.
    if (yMin > 1.f)
        rect->sizeDelta = {startSizeDelta_.x, startSizeDelta_.y + k * yMin + sizeOffset};
    else if (band > 1.f)
        rect->sizeDelta = {startSizeDelta_.x, startSizeDelta_.y + k * band + sizeOffset};
}

}  // namespace ui
