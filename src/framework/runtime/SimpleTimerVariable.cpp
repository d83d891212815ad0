/*
 * Counts seconds down on the real-time clock and keeps a display text ready. Starting stores the
 * length and a start stamp, updates once directly, then has the scheduler repeat UpdateTimer. The
 * time left is recomputed from the clock on each update, so late calls do not add up to drift.
 */
#include "framework/runtime/SimpleTimerVariable.h"

#include <cmath>

#include "engine/io/CompositeFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"

namespace framework {

VIALMIX_REGISTER_TYPE(SimpleTimerVariable);

namespace {
double RealTime() { return engine::Engine::Current().GetTime().realtimeSinceStartup; }
}  // namespace

// The periodic call captures this, so it must be stopped before the object goes.
SimpleTimerVariable::~SimpleTimerVariable() { StopTimer(); }

bool SimpleTimerVariable::IsCounting() const { return engine::RoutineScheduler::Main().IsRunning(routineHandle_); }

void SimpleTimerVariable::StartWithInitialTime(std::int64_t remainingTime, std::function<void()> onTimerFinishCallback) {
    StopTimer();
    remainingTime_ = remainingTime;
    // The start is cut to whole seconds: started at 12.7 with 90 seconds, the first update has 12
    // - 12.7 + 90 = 89.3 left and shows 00:01:29.
    startTimerValue_ = static_cast<std::int64_t>(std::trunc(RealTime()));
    onTimerFinishCallback_ = std::move(onTimerFinishCallback);
    finished_ = false;
    UpdateTimer();
    // Finished already: a periodic call would only finish it a second time.
    if (finished_) return;
    routineHandle_ = engine::RoutineScheduler::Main().CallPeriodic(1.0, [this] { UpdateTimer(); }, true);
}

void SimpleTimerVariable::StopTimer() {
    if (routineHandle_.IsValid()) engine::RoutineScheduler::Main().Stop(routineHandle_);
    routineHandle_ = {};
}

void SimpleTimerVariable::UpdateTimer() {
    const double remaining = static_cast<double>(startTimerValue_) - RealTime() + static_cast<double>(remainingTime_);
    if (remaining < 0) {
        finished_ = true;
        // Stopped before the callback runs, so IsCounting() no longer reports this run there.
        StopTimer();
        ActionExtensions::Fire(onTimerFinishCallback_);
        return;
    }
    const long long total = static_cast<long long>(remaining);
    const long long days = total / 86400;
    // For 3725 seconds: 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05.
    const long long hours = total / 3600 % 24;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    if (days == 0) displayValue_ = engine::Format("{0:D2}:{1:D2}:{2:D2}", {hours, minutes, seconds});
    else if (days == 1) displayValue_ = "1 day";
    else displayValue_ = std::to_string(days) + " days";
    ActionExtensions::Fire(OnDisplayValueChanged);
}

}  // namespace framework
