/*
 * Runs queued actions once per frame on the thread that drains, then raises the back-key callback.
 * RunOnMain chooses between two lists under one lock: work queued by the draining thread joins the
 * drain under way, all other work waits for the next. Drain takes one action at a time under the
 * lock and runs it unlocked.
 */
#include "framework/runtime/Dispatcher.h"

#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"

#include <deque>
#include <mutex>
#include <thread>

namespace framework {
namespace {

// The queue is process-wide so work queued before the dispatcher exists (or
// between two dispatchers) is not lost.
struct Queue {
    std::mutex lock;
    std::deque<std::function<void()>> pending;   // for the next drain
    std::deque<std::function<void()>> draining;  // the drain under way
    bool drainRunning = false;
    std::thread::id drainThread;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

void RunGuarded(const std::function<void()>& action) {
    try {
        ActionExtensions::Fire(action);
    } catch (const std::exception& e) {
        Log::Exception(e, "", Log::LogLevel());
    } catch (...) {
        Log::Error("A queued action threw an exception that is not a std::exception.", "", Log::LogLevel());
    }
}

}  // namespace

VIALMIX_REGISTER_TYPE(Dispatcher);

void Dispatcher::OnEnable() {
    Base::OnEnable();
    // The loop's callback holds a handle rather than a bare pointer, so a call arriving after the
    // dispatcher is gone finds null and does nothing.
    engine::Handle<Dispatcher> self(this);
    phaseHandler_ = engine::Engine::Current().Loop().AddPhaseHandler(engine::Phase::EarlyUpdate,
                                                                      [self](const engine::Time& time) {
                                                                          if (Dispatcher* d = self.Get())
                                                                              d->EarlyUpdate(time);
                                                                      });
}

void Dispatcher::OnDisable() {
    if (phaseHandler_) engine::Engine::Current().Loop().RemovePhaseHandler(phaseHandler_);
    phaseHandler_ = 0;
    Base::OnDisable();
}

void Dispatcher::RunOnMain(std::function<void()> action) {
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    if (q.drainRunning && q.drainThread == std::this_thread::get_id()) {
        // With A and B in the drain, an action C queued by A lands behind B, so the order run is
        // A, B, C.
        q.draining.push_back(std::move(action));
    } else {
        q.pending.push_back(std::move(action));
    }
}

void Dispatcher::Drain() {
    if (Instance() != this) return;
    Queue& q = TheQueue();
    {
        std::lock_guard guard(q.lock);
        if (q.drainRunning) return;
        q.drainRunning = true;
        q.drainThread = std::this_thread::get_id();
        // A drain ends only when its list is empty, so the swap moves all waiting work over and
        // leaves pending empty.
        q.draining.swap(q.pending);
    }
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard guard(q.lock);
            if (q.draining.empty()) {
                // Cleared under the same lock that saw the list empty; otherwise an action could
                // be added to a drain that had already ended.
                q.drainRunning = false;
                q.drainThread = {};
                return;
            }
            action = std::move(q.draining.front());
            q.draining.pop_front();
        }
        RunGuarded(action);
    }
}

void Dispatcher::EarlyUpdate(const engine::Time&) {
    Drain();
    bool backDown = backKeyDown_ ? backKeyDown_() : engine::Engine::Current().GetInput().GetBackKeyDown();
    if (backDown) ActionExtensions::Fire(OnBackPressed);
}

void Dispatcher::SetBackKeySource(std::function<bool()> backKeyDown) { backKeyDown_ = std::move(backKeyDown); }

void Dispatcher::ResetForTests() {
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    q.pending.clear();
    q.draining.clear();
    q.drainRunning = false;
    q.drainThread = {};
    Base::ResetForTests();
}

}  // namespace framework
