/*
 * Runs repeating tasks on the main routine scheduler, keyed by id in one map. Start creates the
 * timer and then the map entry; stopping, expiry and the reset cancel the timer and drop the
 * entry. A task counts as running only while both exist.
 */
#include "platform/BackgroundTaskRunner.h"

#include "engine/core/RoutineScheduler.h"

namespace platform {

struct BackgroundTaskRunner::Data {
    struct Task {
        engine::RoutineHandle timer;
        Callback onExpire;
    };
    std::map<std::int32_t, Task> tasks;
    std::int32_t nextId = 1;
};

BackgroundTaskRunner& BackgroundTaskRunner::Instance() {
    static BackgroundTaskRunner runner;
    return runner;
}

BackgroundTaskRunner::BackgroundTaskRunner() : data_(std::make_unique<Data>()) {}
BackgroundTaskRunner::~BackgroundTaskRunner() = default;

std::int32_t BackgroundTaskRunner::Start(int periodMs, Callback onInvoke, Callback onExpire) {
    const std::int32_t id = data_->nextId++;
    // The map entry does not exist yet, so the id is captured instead; a call that comes before
    // the entry is stored, or after Stop, does nothing.
    auto invoke = [this, id, onInvoke = std::move(onInvoke)] {
        if (onInvoke && IsRunning(id)) onInvoke(id);
    };
    // Dividing by 1000.0 keeps fractions: 250 ms becomes 0.25 s, where integer division would give
    // 0.
    engine::RoutineHandle timer =
        engine::RoutineScheduler::Main().CallPeriodic(periodMs / 1000.0, std::move(invoke), /*realtime=*/true);
    data_->tasks[id] = {timer, std::move(onExpire)};
    return id;
}

bool BackgroundTaskRunner::Stop(std::int32_t id) {
    auto it = data_->tasks.find(id);
    if (it == data_->tasks.end()) return false;
    engine::RoutineScheduler::Main().Stop(it->second.timer);
    data_->tasks.erase(it);
    return true;
}

bool BackgroundTaskRunner::IsRunning(std::int32_t id) const {
    auto it = data_->tasks.find(id);
    return it != data_->tasks.end() && engine::RoutineScheduler::Main().IsRunning(it->second.timer);
}

int BackgroundTaskRunner::RunningCount() const {
    int n = 0;
    for (const auto& [id, task] : data_->tasks) n += IsRunning(id);
    return n;
}

std::int32_t BackgroundTaskRunner::LastTaskId() const { return data_->nextId - 1; }

bool BackgroundTaskRunner::ExpireForTests(std::int32_t id) {
    auto it = data_->tasks.find(id);
    if (it == data_->tasks.end()) return false;
    // Stop erases the entry, so the callback is moved out first; it then runs with the task
    // already gone.
    Callback onExpire = std::move(it->second.onExpire);
    Stop(id);
    if (onExpire) onExpire(id);
    return true;
}

// The id counter is left alone, so ids from before a reset are not handed out again.
void BackgroundTaskRunner::ResetForTests() {
    for (const auto& [id, task] : data_->tasks) engine::RoutineScheduler::Main().Stop(task.timer);
    data_->tasks.clear();
}

}  // namespace platform
