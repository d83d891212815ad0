/*
 * Plays a particle effect while the view is active, with both hooks reaching it through one lazy
 * lookup.
 */
#include "ui/views/UIComponent_Particles.h"

#include "engine/core/SceneObject.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIComponent_Particles);

// Returns null when no system is set and none is found on the owner; both callers then do nothing.
// An unsuccessful lookup is tried again on the next call.
engine::ParticleSystem* UIComponent_Particles::System() {
    if (!particleSystem.Raw() && Owner()) particleSystem = GetComponent<engine::ParticleSystem>();
    return particleSystem.Get();
}

void UIComponent_Particles::Activated() {
    UIBehaviour_Component::Activated();
    engine::ParticleSystem* system = System();
    if (!system) return;
    system->Owner()->SetActive(true);
    system->Play();
}

void UIComponent_Particles::Deactivated() {
    UIBehaviour_Component::Deactivated();
    engine::ParticleSystem* system = System();
    if (!system) return;
    system->Owner()->SetActive(false);
    system->Stop();
}

}  // namespace ui
