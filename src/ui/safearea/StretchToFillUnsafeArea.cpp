/*
 * Start measures both insets, then Grow extends the rectangle over the one chosen by
 * screenPosition; None leaves it alone.
 */
#include "ui/safearea/StretchToFillUnsafeArea.h"

#include "engine/gui/Canvas.h"
#include "ui/safearea/SafeAreaFit.h"

namespace ui {

VIALMIX_REGISTER_TYPE(StretchToFillUnsafeArea);

void StretchToFillUnsafeArea::UpdateRectTransform() {
    const engine::ScreenInfo screen = SafeAreaFit::Screen();
    safeAreaBottom_ = screen.safeArea.y;
    // Height 2400 with a safe area 2240 high starting at 60 leaves 100 at the top.
    safeAreaTop_ = static_cast<float>(screen.height) - screen.safeArea.height - safeAreaBottom_;
    if (screenPosition == ScreenPosition::Top) StretchTop();
    else if (screenPosition == ScreenPosition::Bottom) StretchBottom();
}

void StretchToFillUnsafeArea::StretchTop() { Grow(safeAreaTop_, {0.5f, 0.f}); }
void StretchToFillUnsafeArea::StretchBottom() { Grow(safeAreaBottom_, {0.5f, 1.f}); }

void StretchToFillUnsafeArea::Grow(float inset, engine::Vec2 pivot) {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::RectTransform* canvas = parentCanvas.Get();
    if (!canvas)
        if (const auto* c = GetComponentInParent<engine::Canvas>(true)) canvas = c->GetRectTransform();
    // Without an inset the pivot stays as it was too.
    if (inset < EPSILON || !rect || !canvas) return;
    const float canvasHeight = canvas->Size().y;
    const float screenHeight = static_cast<float>(SafeAreaFit::Screen().height);
    if (canvasHeight <= 0.f || screenHeight <= 0.f) return;
    // Changing the pivot alone must not move the rectangle.
    const engine::Vec2 size = rect->Size();
    // Going from pivot y 0.5 to 0 on a height of 200 shifts the position by -100.
    const engine::Vec2 shift{(pivot.x - rect->pivot.x) * size.x, (pivot.y - rect->pivot.y) * size.y};
    rect->pivot = pivot;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
    // Pixels to canvas units: 100 pixels on a 2400 screen with a 1200 canvas add 50. Each call
    // adds to the current height.
    rect->sizeDelta.y += inset / (screenHeight / canvasHeight);
}

}  // namespace ui
