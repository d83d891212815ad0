#pragma once
// The safe-area parts of the screens: a stretched "Safe" node under a canvas
// that the safe-area service keeps inside the device's free rectangle (the
// banner's share included), and the bar backgrounds that run on into the
// unsafe strips behind them.

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"

namespace app {

// The screen's content goes under the returned node.
engine::SceneObject* SafeContent(engine::SceneObject* canvasObject);
// `background` (a bar's background) grows over the top or bottom inset.
void StretchIntoInset(engine::RectTransform* background, bool top);

}  // namespace app
