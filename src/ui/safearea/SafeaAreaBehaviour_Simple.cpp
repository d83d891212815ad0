/*
 * Start passes the object's rectangle, the screen's safe area and the canvas size to SafeAreaFit,
 * and changes nothing without a rectangle or canvas size.
 */
#include "ui/safearea/SafeaAreaBehaviour_Simple.h"

#include "ui/safearea/SafeAreaFit.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SafeaAreaBehaviour_Simple);

void SafeaAreaBehaviour_Simple::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Vec2 canvas;
    if (!rect || !SafeAreaFit::CanvasSize(*this, canvas, warned_)) return;
    SafeAreaFit::FitAnchors(*rect, SafeAreaFit::Screen().safeArea, canvas);
}

}  // namespace ui
