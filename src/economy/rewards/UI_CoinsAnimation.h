#pragma once
// A coin burst played from scene wiring (nothing in the game raises its
// event): 0.25 s after PlayAnimation the particles appear at the position,
// as many as the coins still owed, the progress goes to the given callback,
// the sound plays, and `duration` seconds later (the last call's) the
// particles are switched off and onComplete runs.

#include <functional>

#include "economy/rewards/UI_CoinsParticlesProgress.h"
#include "framework/events/Vector3ActionActionFloatEvent.h"
#include "framework/variables/IntVariable.h"

namespace economy {

class UI_CoinsAnimation : public engine::Component {
    VIALMIX_TYPE(UI_CoinsAnimation, engine::Component)
public:
    static constexpr float kStartDelay = 0.25f;

    framework::Vector3ActionActionFloatEvent* onPlayCoinsAnimation = nullptr;
    framework::IntVariable* coinsToAwawrd = nullptr;
    gameplay::IPlayableSound* audioData = nullptr;
    engine::Handle<engine::ParticleSystem> particles;
    engine::Handle<UI_CoinsParticlesProgress> coinsParticlesProgress;
    float duration = 1.f;

    void PlayAnimation(engine::Vec3 position, std::function<void()> onComplete, std::function<void(float)> onProgressChanged);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start(engine::Vec3 position, std::function<void()> onComplete, std::function<void(float)> onProgressChanged);
    engine::RoutineHandle deactivateRoutine_;
};

}  // namespace economy
