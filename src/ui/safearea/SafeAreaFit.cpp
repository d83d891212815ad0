/*
 * Finds the pixel size of a component's canvas and expresses a screen rectangle as fractions of
 * it.
 */
#include "ui/safearea/SafeAreaFit.h"

#include "engine/core/Engine.h"
#include "engine/gui/Canvas.h"
#include "framework/runtime/Log.h"

namespace ui::SafeAreaFit {

bool CanvasSize(const engine::Component& c, engine::Vec2& size, bool& warned) {
    const engine::Canvas* canvas = c.GetComponentInParent<engine::Canvas>(true);
    if (canvas) {
        const engine::ScreenRect pixels = canvas->PixelRect();
        size = {pixels.width, pixels.height};
        // A canvas without area falls through to the warning just like a missing one, so after
        // true both sides can be divided by.
        if (size.x > 0.f && size.y > 0.f) return true;
    }
    if (!warned) {
        warned = true;
        framework::Log::Warning(std::string(c.Owner()->Name()) +
                                ": no canvas with an area above it; its safe-area fit is skipped");
    }
    return false;
}

// On a 1000 × 2000 canvas, an area at (0, 100) sized 1000 × 1800 gives anchors (0, 0.05) to (1,
// 0.95).
void FitAnchors(engine::RectTransform& rect, const engine::ScreenRect& area, engine::Vec2 canvas) {
    rect.anchorMin = {area.x / canvas.x, area.y / canvas.y};
    rect.anchorMax = {(area.x + area.width) / canvas.x, (area.y + area.height) / canvas.y};
}

engine::ScreenInfo Screen() { return engine::Engine::Current().GetBackend().Screen(); }

}  // namespace ui::SafeAreaFit
