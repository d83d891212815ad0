#pragma once
// The chest-opening screen of the main scene, over the win screen: the
// chest and its animation, three reward slots, the collect and double
// buttons, and the coin counter the chest's coins fly to. Call while the UI
// root is still inactive.

#include "engine/core/SceneObject.h"

namespace app {

void BuildChestScreen(engine::SceneObject* uiRoot);

}  // namespace app
