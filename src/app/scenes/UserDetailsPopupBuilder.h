#pragma once
// The player's name and avatar editor: a dimmed backdrop and a panel with the
// name field, the grid of avatars (a click picks one at once), the Done
// button (stores a valid name) and the close button (drops a typed name);
// the back key closes it too. Opened by the profile button of the main menu
// and by the edit button that AddUserDetailsEditButton puts on a row.

#include "engine/core/SceneObject.h"

namespace app {

// Builds the popup's canvas under `ui` for the state "UserDetailsPopup".
void BuildUserDetailsPopup(engine::SceneObject* ui);

// A round edit button at `place` under `parent` that opens the editor; the
// board screen puts one on its pinned player row.
void AddUserDetailsEditButton(engine::SceneObject* parent, engine::Vec2 anchor, engine::Vec2 position);

}  // namespace app
