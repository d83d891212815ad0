#pragma once
// Stand-in for the phone's background-task runner: a task calls its invoke
// callback once per period until it is stopped, and its expire callback once
// when the platform ends it (here only through ExpireForTests). Both callbacks
// get the task's id and run on the main thread, from the main routine
// scheduler in real time. Records what it was asked, for tests.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class BackgroundTaskRunner {
public:
    using Callback = std::function<void(std::int32_t id)>;

    static BackgroundTaskRunner& Instance();

    BackgroundTaskRunner();
    ~BackgroundTaskRunner();
    BackgroundTaskRunner(const BackgroundTaskRunner&) = delete;
    BackgroundTaskRunner& operator=(const BackgroundTaskRunner&) = delete;

    // Ids start at 1 and are never reused. A period of 0 ms or less calls
    // every frame.
    std::int32_t Start(int periodMs, Callback onInvoke, Callback onExpire);
    // Ends the task without an expire call; false when it is not running.
    bool Stop(std::int32_t id);
    bool IsRunning(std::int32_t id) const;
    int RunningCount() const;
    // The id Start gave last; 0 before the first.
    std::int32_t LastTaskId() const;
    // Ends the task as the platform would: one expire call, no more invokes.
    bool ExpireForTests(std::int32_t id);
    // Forgets every task without calling anything (tests start clean).
    void ResetForTests();

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace platform
