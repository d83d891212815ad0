#pragma once
// The floating reward bubble over the gameplay screen: its own canvas above
// the board and under every popup, the bubble drifting in the space between
// the top and bottom bars, and its reward flight to `rewardTarget` (the
// button of the power-up it offers). Call while the UI root is still
// inactive.

#include "app/scenes/UiKit.h"

namespace app {

void BuildFloatingBubble(engine::SceneObject* uiRoot, engine::RectTransform* rewardTarget);

}  // namespace app
