#pragma once
// The online content of the leaderboard view (shown when the simulated board
// is switched off): its Loading and Error messages, the recycled list of
// online rows and the player's panel, plus the level-end showing's parts.
// It lies over the simulated content, which stays Uninitialized (and so
// unseen) while the online board is in use, and the other way round.

#include "engine/core/SceneObject.h"
#include "engine/gui/CanvasGroup.h"

namespace ui {
class ILeaderboardResults;
}

namespace leaderboards {
class IOnlineLeaderboardContent;
}

namespace app {

// The three states of a board's list under `parent`, each hidden: the
// players, the loading message and the error panel. `passive` groups take no
// input until their state shows them.
struct BoardStateParts {
    engine::CanvasGroup* players = nullptr;
    engine::CanvasGroup* loading = nullptr;
    engine::CanvasGroup* error = nullptr;
};
BoardStateParts BuildBoardStates(engine::SceneObject* parent, bool passive);

leaderboards::IOnlineLeaderboardContent* BuildOnlineLeaderboard(engine::SceneObject* canvas, engine::SceneObject* safe);
// The online exchange's result as the win screen reads it (owned by `owner`).
ui::ILeaderboardResults* AttachOnlineLeaderboardResults(engine::SceneObject* owner);

}  // namespace app
