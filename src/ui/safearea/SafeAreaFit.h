#pragma once
// What the safe-area handlers share: the size of the canvas a rectangle is
// drawn in (its pixel rectangle) and the anchor fit of a screen rectangle.

#include "engine/core/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace ui::SafeAreaFit {

// The pixel size of the nearest canvas at or above `c`. False when there is
// none or it has no area, logged once through `warned`: the handler then
// leaves its rectangle as it is instead of dividing by zero.
bool CanvasSize(const engine::Component& c, engine::Vec2& size, bool& warned);

// Anchors (x / W, y / H) to ((x + w) / W, (y + h) / H).
void FitAnchors(engine::RectTransform& rect, const engine::ScreenRect& area, engine::Vec2 canvas);

engine::ScreenInfo Screen();

}  // namespace ui::SafeAreaFit
