/*
 * Plays a coin burst on request and calls back when its time is up. The event leads to
 * PlayAnimation(), which waits kStartDelay before Start() emits the particles and connects the
 * progress callback. The callbacks are copied along, so they outlive the event call, while handles
 * cover objects destroyed during the waits.
 */
#include "economy/rewards/UI_CoinsAnimation.h"

#include "engine/core/WorldTransform.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_CoinsAnimation);

namespace {
constexpr char kPlayTag = 0;
using PlayListener = framework::Vector3ActionActionFloatEvent::ListenerType;
}  // namespace

void UI_CoinsAnimation::OnEnable() {
    if (onPlayCoinsAnimation)
        onPlayCoinsAnimation->Subscribe(PlayListener::ForTarget(
            this, &kPlayTag,
            [this](const engine::Vec3& p, const std::function<void()>& done, const std::function<void(float)>& progress) {
                PlayAnimation(p, done, progress);
            }));
}

void UI_CoinsAnimation::OnDisable() {
    if (onPlayCoinsAnimation)
        onPlayCoinsAnimation->Unsubscribe(PlayListener::ForTarget(
            this, &kPlayTag, [](const engine::Vec3&, const std::function<void()>&, const std::function<void(float)>&) {}));
}

void UI_CoinsAnimation::PlayAnimation(engine::Vec3 position, std::function<void()> onComplete,
                                      std::function<void(float)> onProgressChanged) {
    engine::Handle<UI_CoinsAnimation> self(this);
    engine::RoutineScheduler::Main().CallDelayed(kStartDelay, [self, position, onComplete, onProgressChanged] {
        if (self) self->Start(position, onComplete, onProgressChanged);
    });
}

void UI_CoinsAnimation::Start(engine::Vec3 position, std::function<void()> onComplete,
                              std::function<void(float)> onProgressChanged) {
    engine::ParticleSystem* system = particles.Get();
    if (system) {
        // The object is switched on and moved before Emit(), so the particles come from the active
        // system at the new position.
        system->Owner()->SetActive(true);
        engine::WorldTransform::SetPosition(*system->Owner(), position);
        system->Emit(coinsToAwawrd ? coinsToAwawrd->Value() : 0);
    }
    if (UI_CoinsParticlesProgress* progress = coinsParticlesProgress.Get()) progress->SubscribeProgress(onProgressChanged);
    if (audioData) audioData->Play();
    auto& scheduler = engine::RoutineScheduler::Main();
    // A newer burst takes over the switch-off. With a duration of 1 and starts at 0 s and 0.5 s,
    // the particles go off at 1.5 s and the first burst's onComplete does not run.
    scheduler.Stop(deactivateRoutine_);
    engine::Handle<engine::ParticleSystem> target = particles;
    deactivateRoutine_ = scheduler.CallDelayed(duration, [target, onComplete] {
        if (engine::ParticleSystem* p = target.Get()) p->Owner()->SetActive(false);
        // Runs even when the particle system is gone, so the caller still learns of the end.
        if (onComplete) onComplete();
    });
}

}  // namespace economy
