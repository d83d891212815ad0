#pragma once
// Routines: work that spans frames, written as C++20 coroutines and run by a
// RoutineScheduler.
//
//     engine::Routine FadeOut(Panel& panel) {
//         while (panel.alpha > 0.f) {
//             panel.alpha -= 0.1f;
//             co_await engine::NextFrame();
//         }
//         co_await engine::WaitSeconds(0.5);
//         panel.Hide();
//     }
//     auto handle = engine::RoutineScheduler::Main().Start(FadeOut(panel));
//
// A Routine does nothing until it is started (RoutineScheduler::Start) or
// awaited by another routine. Inside a routine these can be awaited:
//   NextFrame()              the next pass of the routine's segment
//   WaitSeconds(s)           s seconds of scaled game time
//   WaitRealSeconds(s)       s seconds of unscaled time (runs while time scale is 0)
//   WaitUntil(predicate)     polled once per pass; at once when already true
//   a Signal (Signal.h)      until it is set; at once when already set
//   a RoutineHandle          until that scheduled routine or call has ended
//   another Routine          runs it as a child; its first step runs at once and
//                            the parent resumes in the same pass the child ends;
//                            an exception of the child is rethrown in the parent
// Every timed wait takes at least one pass, even for 0 seconds.
//
// Temporaries: the compiler we build with (GCC 12) destroys temporaries of a
// co_await operand twice. Never build an owning temporary inside the co_await
// expression: not a lambda that captures a shared_ptr or a string
// (`co_await WaitUntil([request] {...})`), nor a std::function or string
// argument of a child routine. Name it first, then await the name:
//     auto done = engine::WaitUntil([request] { return request->IsDone(); });
//     co_await done;
//     engine::Routine child = Child(callback);
//     co_await std::move(child);
// Awaiters returned by an operator co_await (a Signal, an HttpRequest) are safe.
//
// Lifetime: a coroutine keeps its parameters, not what they refer to. A lambda
// coroutine's captures live in the lambda object, so a lambda used as a routine
// must outlive the routine (or capture nothing and take parameters by value).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine;
class RoutineScheduler;

// Names one started routine or scheduled call. Stays valid to pass around
// after the routine ended; the scheduler then simply finds nothing to stop.
// Ids are unique for the whole process, so a default (invalid) handle or one
// of another scheduler never names a routine by accident.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsValid() const { return id_ != 0; }
    std::uint64_t Id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

    struct Awaiter;
    // co_await handle: resumes at the first pass in which the named routine is
    // found ended (finished, stopped or failed); at once when it is not running.
    Awaiter operator co_await() const noexcept;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {
struct RoutineEntry;
struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

struct SignalState {
    bool set = false;
    std::uint32_t sets = 0;  // counts every Set, so a Set followed by Reset is not missed
};

// Record what the suspending routine waits for in its scheduler entry. Each
// returns false when the routine should go on without suspending.
bool SuspendNextFrame(RoutinePromise& promise);
bool SuspendSeconds(RoutinePromise& promise, double seconds, bool realtime);
// Keeps the phase of a periodic call: `next` is the previous deadline (negative
// before the first wait) and is advanced by one period, skipping missed beats.
bool SuspendPeriod(RoutinePromise& promise, double period, bool realtime, double& next);
bool SuspendPredicate(RoutinePromise& promise, const std::function<bool()>& predicate);
bool SuspendSignal(RoutinePromise& promise, const SignalState& state);
bool SuspendRoutine(RoutinePromise& promise, RoutineHandle awaited);
// The coroutine of a routine's chain (root or nested child) that runs next.
void SetLeaf(RoutineEntry* entry, RoutineCoroutine leaf);

struct RoutinePromise {
    RoutineEntry* entry = nullptr;      // set by Start, or by the awaiting parent
    RoutineCoroutine continuation;      // the parent, when awaited as a child
    std::exception_ptr exception;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineCoroutine self) noexcept {
            RoutinePromise& promise = self.promise();
            if (promise.continuation) {
                SetLeaf(promise.entry, promise.continuation);
                return promise.continuation;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};
}  // namespace detail

// The return type of every routine coroutine. Move-only; owns the coroutine
// frame until it is handed to the scheduler or awaited. Destroying a Routine
// that was never started frees its frame without running it.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for a default-constructed or moved-from Routine.
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Runs this routine as a child of the awaiting routine (`co_await Child();`,
    // or `co_await std::move(routine);` for a named one).
    struct ChildAwaiter {
        detail::RoutineCoroutine child;
        ChildAwaiter(detail::RoutineCoroutine c) : child(c) {}
        ChildAwaiter(ChildAwaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
        ChildAwaiter(const ChildAwaiter&) = delete;
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(detail::RoutineCoroutine parent) noexcept {
            child.promise().entry = parent.promise().entry;
            child.promise().continuation = parent;
            detail::SetLeaf(parent.promise().entry, child);
            return child;
        }
        void await_resume() {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter(std::exchange(handle_, {})); }

private:
    friend class RoutineScheduler;
    friend struct detail::RoutinePromise;
    explicit Routine(detail::RoutineCoroutine handle) : handle_(handle) {}
    detail::RoutineCoroutine Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    detail::RoutineCoroutine handle_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
    return Routine(RoutineCoroutine::from_promise(*this));
}

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine self) { return detail::SuspendNextFrame(self.promise()); }
    void await_resume() const noexcept {}
};

struct SecondsAwaiter {
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine self) {
        return detail::SuspendSeconds(self.promise(), seconds, realtime);
    }
    void await_resume() const noexcept {}
};

struct PredicateAwaiter {
    std::function<bool()> predicate;
    // An empty predicate never holds.
    bool await_ready() const { return predicate && predicate(); }
    bool await_suspend(detail::RoutineCoroutine self) {
        return detail::SuspendPredicate(self.promise(), predicate);
    }
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    RoutineHandle awaited;
    bool await_ready() const noexcept { return !awaited.IsValid(); }
    bool await_suspend(detail::RoutineCoroutine self) { return detail::SuspendRoutine(self.promise(), awaited); }
    void await_resume() const noexcept {}
};

inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const noexcept { return Awaiter{*this}; }

// Waits for the next pass of the routine's segment (the next frame for
// per-frame routines).
inline NextFrameAwaiter NextFrame() { return {}; }
// Waits until `seconds` of scaled time have passed; the routine resumes at the
// first pass whose clock reaches the deadline. Negative or NaN counts as 0.
inline SecondsAwaiter WaitSeconds(double seconds) { return {seconds, false}; }
// As WaitSeconds, in unscaled time.
inline SecondsAwaiter WaitRealSeconds(double seconds) { return {seconds, true}; }
// Waits until `predicate` returns true. A predicate that throws ends the
// routine like an exception thrown by the routine itself.
inline PredicateAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace engine
