#pragma once
// The progress of a coin burst as a fraction: on each particle collision it
// reports (total − live) / total at once and then once per frame for five
// frames, and plays the hit sound unless one played less than `delay`
// seconds of game time ago.

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene2d/ParticleSystem.h"
#include "gameplay/bottle/IPlayableSound.h"

namespace economy {

class UI_CoinsParticlesProgress : public engine::Component {
    VIALMIX_TYPE(UI_CoinsParticlesProgress, engine::Component)
public:
    static constexpr int kReportFrames = 5;

    engine::Handle<engine::ParticleSystem> particleSystem;
    int totalParticles = 0;
    gameplay::IPlayableSound* coinHitSFX = nullptr;
    float delay = 0.05f;

    void SubscribeProgress(std::function<void(float)> onProgressChanged) { onProgressChanged_ = std::move(onProgressChanged); }
    void OnParticleCollision();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float Fraction() const;
    engine::Routine ReportRoutine();

    double lastPlay_ = -1e9;
    std::function<void(float)> onProgressChanged_;
    engine::RoutineHandle routineHandle_;
    engine::Handle<engine::ParticleSystem> listened_;
    int listener_ = 0;
};

}  // namespace economy
