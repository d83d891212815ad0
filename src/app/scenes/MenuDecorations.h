#pragma once
// The main menu's small touches: soft bubbles drifting down behind the menu
// and the level map (shown only on those two screens), and the map's
// navigation button locked, with a lock on it, below the level it opens at.

#include "engine/core/Scene.h"
#include "engine/gui/Button.h"

namespace ui {
class UIStateBase;
}

namespace app {

inline constexpr int kMapUnlockLevel = 2;

void BuildMenuBubbles(engine::Scene& scene, ui::UIStateBase* menu, ui::UIStateBase* map);
void LockMapButtonBelowItsLevel(engine::Button* mapButton);

}  // namespace app
