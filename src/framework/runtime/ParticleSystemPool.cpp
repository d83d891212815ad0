/*
 * Plays a system when it is taken and clears and parks it on reset; null systems are ignored.
 */
#include "framework/runtime/ParticleSystemPool.h"

#include "engine/core/WorldTransform.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ParticleSystemPool);

void ParticleSystemPool::ActivateObject(engine::ParticleSystem* system) {
    if (system) system->Play();
}

void ParticleSystemPool::ResetObject(engine::ParticleSystem* system) {
    if (!system) return;
    system->Clear(true);
    // A system without an owner is cleared but not moved.
    if (engine::SceneObject* object = system->Owner()) engine::WorldTransform::SetPosition(*object, kParkedPosition);
}

}  // namespace framework
