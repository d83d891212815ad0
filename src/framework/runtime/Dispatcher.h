#pragma once
// The one hand-off of work from other threads to the main thread, and the
// source of the back-key callback.
//
// Contract:
// - RunOnMain(action), from any thread, queues `action`; the dispatcher instance
//   runs it on the main thread at its next drain, in the order in which the
//   RunOnMain calls took the queue's lock. Actions queued before any dispatcher
//   exists wait for the first one.
// - Update (once per frame, early in the frame) drains the queue, then fires
//   OnBackPressed when the back key went down this frame.
// - An action queued by the main thread while a drain runs (from inside an
//   action) runs in that same drain, after everything queued before it.
//   Actions are run outside the lock, so a thread that queues while a drain
//   runs never waits for the actions; its action runs in the next drain.
// - An action that throws ends only itself: the exception is logged as an
//   error and the drain goes on. A throwing OnBackPressed listener reaches the
//   frame loop.

#include "engine/core/Time.h"
#include "framework/events/Action.h"
#include "framework/runtime/Singleton.h"

#include <functional>

namespace framework {

// A scene component: placed in the start-up scene and reached through
// Singleton<Dispatcher>::Instance(). While enabled it drains once per frame in
// the frame loop's EarlyUpdate phase; while disabled queued actions wait.
class Dispatcher : public Singleton<Dispatcher> {
    using Base = Singleton<Dispatcher>;
    VIALMIX_TYPE(Dispatcher, Base)
public:
    static void RunOnMain(std::function<void()> action);

    // A dispatcher instance is in the loaded scenes (main thread).
    static bool Exists() { return Instance() != nullptr; }

    // Runs every queued action (main thread). Only the instance drains; a
    // drain started from inside a running action does nothing.
    void Drain();
    // The per-frame step: Drain(), then the back key.
    void EarlyUpdate(const engine::Time& time);

    // Where the back-key state ("went down this frame") comes from; by default
    // the current engine's input.
    void SetBackKeySource(std::function<bool()> backKeyDown);

    // Raised in every frame in which the back key went down, after the drain.
    Action<> OnBackPressed;

    // Drops every queued action and forgets the instance (tests only).
    static void ResetForTests();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<bool()> backKeyDown_;
    int phaseHandler_ = 0;
};

}  // namespace framework
