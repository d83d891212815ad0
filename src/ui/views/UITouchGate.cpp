/*
 * Lets a view in transition claim the touch at once, and raycasts the point against the event
 * system only when none is changing.
 */
#include "ui/views/UITouchGate.h"

#include "engine/gui/EventSystem.h"
#include "ui/views/UIBehaviour.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UITouchGate);

bool UITouchGate::IsTouchTaken(float screenX, float screenY) {
    for (const UIBehaviour* view : Owner()->GetComponentsInChildren<UIBehaviour>(true))
        if (view->IsInTransition()) return true;
    return engine::EventSystem::Raycast({screenX, screenY}).object != nullptr;
}

}  // namespace ui
