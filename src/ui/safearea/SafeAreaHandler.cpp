/*
 * Saves the rectangle's layout on waking; Apply then either overwrites the vertical anchors or
 * puts that layout back.
 */
#include "ui/safearea/SafeAreaHandler.h"

#include "ui/safearea/SafeAreaFit.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SafeAreaHandler);

void SafeAreaHandler::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        startAnchorMin_ = rect->anchorMin;
        startAnchorMax_ = rect->anchorMax;
        startSizeDelta_ = rect->sizeDelta;
    }
}

void SafeAreaHandler::Apply() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::ScreenInfo screen = SafeAreaFit::Screen();
    if (screen.orientation != engine::ScreenOrientation::Portrait) {
        rect->anchorMin = startAnchorMin_;
        rect->anchorMax = startAnchorMax_;
        rect->sizeDelta = startSizeDelta_;
        return;
    }
    engine::Vec2 canvas;
    if (!SafeAreaFit::CanvasSize(*this, canvas, warned_)) return;
    // Only y is written, so the horizontal anchors stay as they are. On a canvas 2000 high, a safe
    // area that starts at 100 and is 1800 high gives 0.05 and 0.95.
    rect->anchorMin.y = screen.safeArea.y / canvas.y;
    rect->anchorMax.y = (screen.safeArea.y + screen.safeArea.height) / canvas.y;
}

}  // namespace ui
