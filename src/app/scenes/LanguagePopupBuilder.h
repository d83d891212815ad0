#pragma once
// The language choice of the main menu: a dimmed backdrop and a panel with
// one button per supported language, each labelled in its own language; a
// click makes that language current and closes the popup. The close button
// and the back key close it without a change.

#include "engine/core/SceneObject.h"

namespace app {

// Builds the popup's canvas under `ui` for the state "LanguagePopup".
void BuildLanguagePopup(engine::SceneObject* ui);

}  // namespace app
