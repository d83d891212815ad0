/*
 * Start stops any earlier slow-update subscription before making a new one, so starting twice
 * never leaves two ticks adding to TimePassed; Stop also accepts a timer that never ran.
 */
#include "monetization/ads/ZR_Timer.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace monetization {

void ZR_Timer::Start() {
    Stop();
    Started = true;
    StartedAt = static_cast<float>(engine::Engine::Current().GetTime().realtimeSinceStartup);
    TimePassed = 0.f;
    _routine = engine::RoutineScheduler::Main().CallOnSlowUpdate([this] { Tick(); });
}

void ZR_Timer::Stop() {
    if (_routine.IsValid()) engine::RoutineScheduler::Main().Stop(_routine);
    _routine = {};
    Started = false;
}

}  // namespace monetization
