#include "framework/runtime/Dispatcher.h"

#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"

#include <atomic>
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
    std::atomic<Dispatcher*> instance{nullptr};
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

Dispatcher::Dispatcher(std::string name) : engine::Object(std::move(name)) {
    Dispatcher* none = nullptr;
    TheQueue().instance.compare_exchange_strong(none, this);
}

Dispatcher::~Dispatcher() {
    Dispatcher* self = this;
    TheQueue().instance.compare_exchange_strong(self, nullptr);
}

Dispatcher* Dispatcher::Instance() { return TheQueue().instance.load(std::memory_order_acquire); }

void Dispatcher::RunOnMain(std::function<void()> action) {
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    if (q.drainRunning && q.drainThread == std::this_thread::get_id()) {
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
        q.draining.swap(q.pending);
    }
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard guard(q.lock);
            if (q.draining.empty()) {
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

void Dispatcher::Update(const engine::Time&) {
    Drain();
    if (backKeyDown_ && backKeyDown_()) ActionExtensions::Fire(OnBackPressed);
}

void Dispatcher::SetBackKeySource(std::function<bool()> backKeyDown) { backKeyDown_ = std::move(backKeyDown); }

void Dispatcher::ResetForTests() {
    Queue& q = TheQueue();
    std::lock_guard guard(q.lock);
    q.pending.clear();
    q.draining.clear();
    q.drainRunning = false;
    q.drainThread = {};
    q.instance.store(nullptr);
}

}  // namespace framework
