/*
 * Gives a particle system a length in a sequence by starting it from the callback of a tween whose
 * setter does nothing.
 */
#include "ui/animation/ParticleSystemAnimation.h"

#include "engine/animation/TweenManager.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ParticleSystemAnimation);

engine::TweenHandle ParticleSystemAnimation::Play(const Param_Base*) {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) return {};
    // The callback may run after the system is destroyed, so it checks a handle.
    engine::Handle<engine::ParticleSystem> h = particleSystem;
    engine::TweenHandle tween =
        engine::TweenManager::Main().To([] { return 0.f; }, [](float) {}, 1.f, system->main.duration);
    tween.SetEase(engine::Ease::Linear).OnStart([h] {
        if (auto* s = h.Get()) s->Play();
    });
    return tween;
}

}  // namespace ui
