#pragma once
// Counts reward particles absorbed by the particle system's collector and
// reports the progress of a burst.
//
// - Wakes unfinished and shows the default resource's sprite.
// - SetResource(resource): the particles take the resource's "Image" sprite
//   (wallets are reached through their framework base; a null resource
//   changes nothing).
// - SetTotalParticles(amount): the first burst emits `amount`, the total
//   becomes `amount`, and `amount` is added to coinsToAward when set. It
//   starts a new burst's progress: a burst whose particles all arrive in
//   one frame still reports its end. OnBurstStarted(amount) is raised
//   first, so whoever counts arrivals starts its count over.
// - Each collision restarts a five-frame check that raises
//   OnProgressChanged(total − live particles); the first check seeing no
//   live particle raises OnProgressFinished once and ends; live particles
//   again clear the finished flag.

#include "engine/scene2d/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "framework/events/Action.h"
#include "framework/variables/Guarded_IntVariable.h"
#include "framework/variables/IntVariable.h"

namespace ui {

class UI_ParticlesProgress : public engine::Component {
    VIALMIX_TYPE(UI_ParticlesProgress, engine::Component)
public:
    static constexpr int kCheckFrames = 5;

    // Scene data.
    engine::Handle<engine::ParticleSystem> particleSystem;
    framework::Guarded_IntVariable* defaultResource = nullptr;
    framework::IntVariable* coinsToAward = nullptr;

    framework::Action<> OnProgressFinished;
    framework::Action<int> OnProgressChanged;
    framework::Action<int> OnBurstStarted;

    void SetResource(framework::Guarded_IntVariable* resource);
    void SetTotalParticles(int amount);
    int TotalParticles() const { return totalParticles_; }
    bool ProgressFinished() const { return progressFinished_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCollision();
    // False once the burst has been reported finished.
    bool UpdateCoins();
    engine::Routine CheckRoutine();

    int totalParticles_ = 0;
    bool progressFinished_ = false;
    engine::RoutineHandle routineHandle_;
    engine::Handle<engine::ParticleSystem> listened_;
    int collisionListener_ = 0;
};

}  // namespace ui
