/*
 * Keeps the timing common to both wave components: starting a wave books its fall with the
 * scheduler, while the subclasses decide how the surface moves.
 */
#include "gameplay/bottle/BottleWaves.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"

namespace gameplay {


void BottleWaves::CheckValues() {
    if (createWavesTimePercent + updateWavesTimePercent + stopWavesTimePercent > 1.f) {
        engine::LogWarning(std::string(WRONG_PERCENTS_WARNING) + " (" + Name() + ")");
        createWavesTimePercent = updateWavesTimePercent = stopWavesTimePercent = DEFAULT_PERCENT;
    }
}

void BottleWaves::SetDirection(BottleController* bottle) {
    engine::Vec4& wave = Wave(bottle);
    // The integer range leaves out its upper bound, so the draw is 0 or 1.
    if (engine::Random::Range(0, 2) == 1) wave.z = -wave.z;
}

void BottleWaves::PrepareWaves(BottleController* bottle, float dropDuration, int) { StartWaves(bottle, dropDuration); }

void BottleWaves::StartWaves(BottleController* bottle, float dropDuration) {
    // The callback runs later; handles let it do nothing if the component or the bottle has gone
    // by then.
    engine::Handle<BottleWaves> self(this);
    engine::Handle<BottleController> target(bottle);
    // With fractions 0.3 and 0.4 and a duration of 2 s, the fall begins at 1.4 s.
    engine::RoutineScheduler::Main().CallDelayed((createWavesTimePercent + updateWavesTimePercent) * dropDuration,
                                                 [self, target, dropDuration] {
                                                     if (self && target) self->StopWaves(target.Get(), dropDuration);
                                                 });
}

}  // namespace gameplay
