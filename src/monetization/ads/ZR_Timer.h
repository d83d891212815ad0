#pragma once
// A pausable elapsed-time counter for the ads: every pass of the scheduler's
// slow segment (seven a second) adds one step of 1/7 s to TimePassed unless
// paused, so it counts in those steps and only while the frame loop runs.
// Start restarts from 0 (the pause flag is kept); Stop freezes the count;
// Reset zeroes it while the tick goes on. Main thread only.

#include "engine/core/Routine.h"

namespace monetization {

class ZR_Timer {
public:
    static constexpr float kStep = 1.f / 7.f;

    ZR_Timer() = default;
    ZR_Timer(const ZR_Timer&) = delete;
    ZR_Timer& operator=(const ZR_Timer&) = delete;
    ~ZR_Timer() { Stop(); }

    void Start();
    void Stop();
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }
    void Reset() { TimePassed = 0.f; }
    void AddTime(float seconds) { TimePassed += seconds; }
    bool Paused() const { return _paused; }

    bool Started = false;
    // Real seconds since the application started, at the last Start.
    float StartedAt = 0.f;
    float TimePassed = 0.f;

private:
    void Tick() {
        if (!_paused) TimePassed += kStep;
    }
    engine::RoutineHandle _routine;
    bool _paused = false;
};

}  // namespace monetization
