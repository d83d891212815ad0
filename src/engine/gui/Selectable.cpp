/*
 * Decides whether a widget accepts input by walking its owner's chain of parents, and lets a
 * button turn an accepted press into one onClick call.
 */
#include "engine/gui/Selectable.h"

#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/core/SceneObject.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Selectable);
VIALMIX_REGISTER_TYPE(Button);

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = Owner(); o; o = o->Parent()) {
        const CanvasGroup* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!g->interactable) return false;
        // Tested after the group's own flag, so such a group can still block.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
