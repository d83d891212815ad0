#pragma once
// A one-shot completion signal: the component that shows a popup (or runs any
// other step a flow waits for) sets it, and routines wait for it with
// `co_await signal;`.

#include <memory>

#include "engine/core/Routine.h"

namespace engine {

// Copies share one state, like a handle: setting a copy sets them all. Once set
// it stays set until Reset. A waiting routine resumes at the first pass of its
// segment after Set, even when Reset came in between.
class Signal {
public:
    Signal() : state_(std::make_shared<detail::SignalState>()) {}

    void Set() {
        state_->set = true;
        ++state_->sets;
    }
    bool IsSet() const { return state_->set; }
    void Reset() { state_->set = false; }

    struct Awaiter {
        // Keeps the state alive while a routine waits, even if every Signal
        // naming it is gone (the routine then waits until stopped).
        std::shared_ptr<const detail::SignalState> state;
        bool await_ready() const noexcept { return state->set; }
        bool await_suspend(detail::RoutineCoroutine self) { return detail::SuspendSignal(self.promise(), *state); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{state_}; }

private:
    std::shared_ptr<detail::SignalState> state_;
};

}  // namespace engine
