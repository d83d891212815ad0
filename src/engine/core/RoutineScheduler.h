#pragma once
// Runs routines and scheduled calls from the frame loop. Main thread only.
//
// Each frame the loop calls Advance once (in the routines phase). A pass first
// runs the per-frame segment, then, about 7 times a second, the slow-update
// segment. A routine lives in one segment and is resumed only by its passes.
//
// Timing rules (what tests and game code may rely on):
// - Start runs the routine's first step at once, inside Start.
// - A routine started during an Advance (by another routine, a call, a
//   predicate) is first resumed by the next Advance.
// - Clocks advance at the start of each Advance by the frame's deltaTime
//   (scaled) and unscaledDeltaTime. A wait of s seconds resumes at the first
//   pass whose clock is at least s past the clock at the time of the wait; with
//   a fixed step of 1/60 s, a 0.5 s wait begun before Advance 1 resumes in
//   Advance 30, and one begun inside Advance N resumes in Advance N + 30.
// - Owner-bound routines are stopped, without resuming, by the first Advance
//   that finds their owner dead or not active and enabled.
// - An exception that escapes a routine (or a call, or a predicate it waits
//   on) ends only that routine and is reported through engine::LogError with
//   the exception's message.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineScheduler {
public:
    enum class Segment {
        Update,      // once per Advance
        SlowUpdate,  // once per kSlowUpdatePeriod of accumulated unscaled time
    };
    // The slow segment runs about 7 passes a second, at most one per Advance.
    static constexpr double kSlowUpdatePeriod = 1.0 / 7.0;

    RoutineScheduler();
    // Frees every coroutine frame still held, without resuming any.
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The process-wide scheduler the frame loop advances.
    static RoutineScheduler& Main();

    // One frame's pass; called once per frame by the loop. A nested call from
    // inside a routine is refused with an error.
    void Advance(const Time& time);

    // Starts `routine` and runs its first step at once. `tag` (empty: none)
    // groups routines for StopByTag. With an owner, the routine stops when the
    // owner is dead or not active and enabled at its next advance. Returns an
    // invalid handle for an empty Routine; a routine that ends in its first step
    // still gets a valid handle, which is simply not running.
    RoutineHandle Start(Routine routine, std::string tag = {}, Handle<Object> owner = Handle<Object>{},
                        Segment segment = Segment::Update);

    // Ends a routine or call without resuming it; its frame is freed at once (a
    // routine that stops itself runs on to its next wait, then ends). Returns
    // whether it was running.
    bool Stop(RoutineHandle handle);
    // Stops every routine with this tag; an empty tag matches nothing. Returns
    // how many were stopped.
    int StopByTag(std::string_view tag);
    // Stops every routine bound to `owner` (compared by identity, so it works
    // for an owner already dead).
    int StopAllOwnedBy(const Object* owner);
    // Stops everything and frees every frame.
    void Clear();

    bool IsRunning(RoutineHandle handle) const;
    // Routines and calls currently running.
    std::size_t Count() const;

    // Calls `fn` once, `seconds` of scaled (or, with realtime, unscaled) time
    // from now. Calls return invalid handles for an empty fn.
    RoutineHandle CallDelayed(double seconds, std::function<void()> fn, bool realtime = false);
    // Calls `fn` once at the next Advance.
    RoutineHandle CallNextFrame(std::function<void()> fn);
    // Calls `fn` every `period` seconds until stopped, the first time one period
    // from now. Keeps its phase (no drift); beats missed during a long frame are
    // skipped, not made up. A period of 0 or less calls it every Advance.
    RoutineHandle CallPeriodic(double period, std::function<void()> fn, bool realtime = false);
    // Calls `fn` on every pass of the slow-update segment until stopped.
    RoutineHandle CallOnSlowUpdate(std::function<void()> fn);

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace engine
