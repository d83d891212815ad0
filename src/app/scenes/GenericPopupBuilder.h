#pragma once
// The generic message popup of the main scene (the quit question among its
// uses): a dimmed backdrop, a panel with the title and description, and a row
// of buttons cloned from a pill template, one per entry of the open event.

#include "engine/core/SceneObject.h"

namespace ui {
class UIBehaviour_GenericPopup;
}

namespace app {

// Builds the popup's canvas under `ui` (drawn over every other screen) and
// returns its view; the view follows the events "OnPopupOpen" and
// "OnPopupClose" and the state "GenericPopup".
ui::UIBehaviour_GenericPopup* BuildGenericPopup(engine::SceneObject* ui);

}  // namespace app
