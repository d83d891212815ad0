/*
 * Both calls record a flag, then hand the component to the owner's scene manager.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneManager.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Component);

void Component::SetEnabled(bool enabled) {
    if (state_.enabled == enabled) return;
    state_.enabled = enabled;
    if (SceneManager* manager = state_.owner ? state_.owner->Manager() : nullptr) manager->Reconcile(*this);
}

void Component::Destroy() {
    if (state_.destroyPending || !state_.owner) return;
    // Set before queueing, so repeated calls return early.
    state_.destroyPending = true;
    state_.owner->Manager()->QueueDestroy(*this);
}

}  // namespace engine
