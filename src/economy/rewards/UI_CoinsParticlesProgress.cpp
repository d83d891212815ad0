/*
 * Turns particle collisions into progress reports and hit sounds. Each collision reports at once
 * and restarts ReportRoutine(), whose later reports catch particles that leave the live count
 * after the collision call.
 */
#include "economy/rewards/UI_CoinsParticlesProgress.h"

#include "engine/core/Engine.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_CoinsParticlesProgress);

void UI_CoinsParticlesProgress::Awake() {
    if (engine::ParticleSystem* system = particleSystem.Get()) {
        engine::Handle<UI_CoinsParticlesProgress> self(this);
        listener_ = system->onParticleCollision.Add([self](engine::Vec2) {
            if (auto* p = self.Get()) p->OnParticleCollision();
        });
        // Remembers the system listened to, so OnDestroy() removes the listener from that one even
        // if particleSystem has been changed.
        listened_ = system;
    }
}

void UI_CoinsParticlesProgress::OnDestroy() {
    engine::RoutineScheduler::Main().Stop(routineHandle_);
    if (engine::ParticleSystem* system = listened_.Get()) system->onParticleCollision.Remove(listener_);
}

float UI_CoinsParticlesProgress::Fraction() const {
    // Avoids a division by zero; an empty burst counts as complete.
    if (totalParticles <= 0) return 1.f;
    const engine::ParticleSystem* system = particleSystem.Get();
    const int live = system ? system->ParticleCount() : 0;
    // With 10 particles in total and 4 live this gives 0.6; with no system, live is 0 and the
    // result is 1.
    return static_cast<float>(totalParticles - live) / static_cast<float>(totalParticles);
}

void UI_CoinsParticlesProgress::OnParticleCollision() {
    if (onProgressChanged_) onProgressChanged_(Fraction());
    auto& scheduler = engine::RoutineScheduler::Main();
    // Keeps a single routine running, so close hits extend the reports instead of multiplying
    // them.
    scheduler.Stop(routineHandle_);
    routineHandle_ = scheduler.Start(ReportRoutine(), {}, engine::Handle<engine::Object>(this));
    const double now = engine::Engine::Current().GetTime().time;
    if (coinHitSFX && now - lastPlay_ > delay) {
        coinHitSFX->Play();
        lastPlay_ = now;
    }
}

engine::Routine UI_CoinsParticlesProgress::ReportRoutine() {
    for (int i = 0; i < kReportFrames; ++i) {
        co_await engine::NextFrame();
        if (onProgressChanged_) onProgressChanged_(Fraction());
    }
}

}  // namespace economy
