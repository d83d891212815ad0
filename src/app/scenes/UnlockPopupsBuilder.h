#pragma once
// The two unlock popups of the main scene, over the win screen: the new
// background (its picture, OK and "no thanks") and the new bottle skin (its
// outline over its body, OK and a close button). Closing either sets the
// win screen's matching signal, so the win screen goes on. Call while the
// UI root is still inactive.

#include "engine/core/SceneObject.h"

namespace ui {
class WinScreenAnimator;
}

namespace app {

void BuildUnlockPopups(engine::SceneObject* uiRoot, ui::WinScreenAnimator* winScreen);

}  // namespace app
