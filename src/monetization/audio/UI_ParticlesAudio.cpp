/*
 * Ties a particle system's collisions to a sound and limits how often it plays. OnEnable stores
 * the system and the listener id, and OnDisable removes the listener from that stored system, even
 * if `particles` has been reassigned since.
 */
#include "monetization/audio/UI_ParticlesAudio.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "monetization/audio/AudioData.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(UI_ParticlesAudio);

void UI_ParticlesAudio::OnEnable() {
    if (!particles) particles = Owner()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = particles.Get();
    if (!system) return;
    // The callback holds a handle, not `this`, and does nothing once the handle is empty.
    engine::Handle<UI_ParticlesAudio> self(this);
    listenerId_ = system->onParticleCollision.Add([self](engine::Vec2) {
        if (UI_ParticlesAudio* me = self.Get()) me->OnParticleCollision();
    });
    listened_ = system;
}

void UI_ParticlesAudio::OnDisable() {
    if (engine::ParticleSystem* system = listened_.Get()) system->onParticleCollision.Remove(listenerId_);
    listened_ = nullptr;
    listenerId_ = 0;
}

void UI_ParticlesAudio::OnParticleCollision() {
    const double now = engine::Engine::Current().GetTime().time;
    // With a delay of 0.05, a play at 1.00 s drops a collision at 1.04 s and lets one at 1.06 s
    // through.
    if (now - lastPlay_ <= delay) return;
    if (sfx) sfx->Play();
    lastPlay_ = now;
}

}  // namespace monetization
