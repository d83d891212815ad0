#pragma once
// A fixed-step clock that drives a scheduler the way the frame loop does, and
// a log capture, shared by the routine tests.

#include <string>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace routine_test {
using namespace engine;

struct StepClock {
    static constexpr float kStep = 1.f / 60.f;

    explicit StepClock(RoutineScheduler& s) : scheduler(s) {}

    // Runs `count` frames; `frame` is the number of the last Advance (0 before any).
    void Step(int count = 1, float step = kStep) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            Time time;
            time.timeScale = timeScale;
            time.unscaledDeltaTime = step;
            time.deltaTime = step * timeScale;
            time.frameCount = frame;
            scheduler.Advance(time);
        }
    }

    RoutineScheduler& scheduler;
    float timeScale = 1.f;
    int frame = 0;
};

// Collects engine log lines for the lifetime of the object.
struct LogCapture {
    LogCapture() {
        previous = SetLogSink([this](LogSeverity severity, std::string_view message) {
            if (severity == LogSeverity::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { SetLogSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    LogSink previous;
};

}  // namespace routine_test
