#pragma once
// The simulated leaderboard screen, opened from the main menu's bottom bar:
// a header with its title, the time left and the way back; the top three;
// the recycled list of rows; the pinned player row; and, placed hidden for
// the level-end showing, the copy row, the punch and climb particles, the
// first-place reward panel and the double and next-level buttons, with the
// loading overlay and the conductor of the level-end showing. Loading and
// Error show their own messages. The pinned row scrolls the list to the player.

#include "engine/core/SceneObject.h"

namespace ui {
class BackButtonSystem;
class UISystem;
}  // namespace ui

namespace app {

struct LeaderboardParts {
    engine::SceneObject* uiRoot = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::BackButtonSystem* backButtons = nullptr;
};

// Row height of the list, in canvas units.
inline constexpr float kLeaderboardRowHeight = 150.f;

engine::SceneObject* BuildLeaderboard(const LeaderboardParts& parts);

}  // namespace app
