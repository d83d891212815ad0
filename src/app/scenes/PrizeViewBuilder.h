#pragma once
// The leaderboard prize view of the main scene: over the win screen (or the
// simulated leaderboard), a panel with the event's end, the player's place
// on its medal, one "+N" line per prize and the "Collect" button (the back
// key presses it too), with adapters from the pending prize and the wallets
// to what the view reads. Call while the UI root is still inactive.

#include "engine/core/SceneObject.h"

namespace ui {
class RewardGiver;
class TitleAnimator;
class UISystem;
}  // namespace ui

namespace app {

ui::RewardGiver* BuildPrizeView(engine::SceneObject* uiRoot, ui::UISystem* uiSystem, ui::TitleAnimator* title);

}  // namespace app
