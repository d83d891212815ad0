/*
 * Reads the safe area once, at start, and adds its bottom inset to whatever height the rectangle
 * has at that moment.
 */
#include "ui/menus/UI_BottomBackgroundExtension.h"

#include "engine/core/Engine.h"
#include "engine/gui/Canvas.h"
#include "framework/extensions/RectTransformExtensions2.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_BottomBackgroundExtension);

void UI_BottomBackgroundExtension::Start() {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const float insetPixels = engine::Engine::Current().GetBackend().Screen().safeArea.y;
    const engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>(true);
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // An inset of 102 pixels at scale 3 adds 34 units. A scale of 0 cannot be divided by, so the
    // pixels are then used as they are.
    const float inset = scale > 0.f ? insetPixels / scale : insetPixels;
    framework::RectTransformExtensions2::SetHeight(*rect, framework::RectTransformExtensions2::GetHeight(*rect) + inset);
}

}  // namespace ui
