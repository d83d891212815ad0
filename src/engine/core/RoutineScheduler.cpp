/*
 * Resumes coroutines from a per-frame pass over a list of heap-held entries. When a routine
 * suspends, one of the Suspend functions records in its entry what it waits for. Advance moves the
 * clocks, asks Ready whether that wait is over, and has RunStep resume the innermost frame. A
 * routine counts as running while its id is in `running`; its slot in `entries` may outlast it,
 * marked dead, until Compact. Resumed code and frame destructors may call back into the scheduler,
 * which is why `executing`, `walking` and `advancing` guard the frames and the list.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineLog.h"

namespace engine {

namespace {
// Deltas arrive as floats and are summed in double; this absorbs their
// rounding so that, say, thirty 1/60 s steps always reach a 0.5 s deadline.
constexpr double kClockTolerance = 1e-6;

// Shared by all schedulers, so a handle issued by one finds nothing in another's `running` map.
std::atomic<std::uint64_t> nextRoutineId{1};

// NaN, infinite and negative deltas count as no time passing, so a clock never runs backwards or
// turns into NaN, which would make every deadline comparison false from then on.
double SaneDelta(float delta) { return std::isfinite(delta) && delta > 0.f ? static_cast<double>(delta) : 0.0; }
// Positive infinity passes through and gives a deadline that no clock reaches.
double SaneSeconds(double seconds) { return std::isnan(seconds) || seconds < 0.0 ? 0.0 : seconds; }

// `error` must not be null, because rethrowing a null exception_ptr is undefined; callers pass a
// checked or a current exception.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

enum class WaitKind : std::uint8_t { NextFrame, ScaledClock, RealClock, Predicate, Signal, Routine };

struct Clocks {
    double scaled = 0.0;
    double real = 0.0;
};
}  // namespace

namespace detail {
// The promise and the `running` map hold this struct's address, so an entry must not be moved or
// copied elsewhere while its routine lives.
struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    const Clocks* clocks = nullptr;
    std::uint64_t id = 0;
    RoutineCoroutine root;
    RoutineCoroutine leaf;  // innermost running coroutine of the chain
    std::string tag;
    Handle<Object> owner;
    bool owned = false;
    RoutineScheduler::Segment segment = RoutineScheduler::Segment::Update;

    // What the routine waits for; the fields used depend on `wait`. Pointers
    // refer to awaiters inside the suspended frame, which outlive the wait.
    WaitKind wait = WaitKind::NextFrame;
    double deadline = 0.0;
    const std::function<bool()>* predicate = nullptr;
    const SignalState* signal = nullptr;
    // The value of the signal's `sets` when the wait began; Ready compares it with the present
    // one.
    std::uint32_t signalSets = 0;
    RoutineHandle awaited;

    int executing = 0;     // inside a step (or predicate): the frame must not be destroyed
    bool stopped = false;  // stop requested while executing
    bool dead = false;     // frame freed; the slot is dropped at the next compaction
};

// A false result from the Suspend functions means there is nothing to wait for: PeriodAwaiter
// hands it on from await_suspend, and the coroutine then continues without suspending. A promise
// with no entry belongs to no scheduler, so nothing would ever resume it.
bool SuspendNextFrame(RoutinePromise& promise) {
    if (!promise.entry) return false;
    promise.entry->wait = WaitKind::NextFrame;
    return true;
}

// The deadline is absolute on the chosen clock: 0.5 s asked for at clock 2.0 gives 2.5. Negative
// or NaN seconds give a deadline of now, which the next pass meets.
bool SuspendSeconds(RoutinePromise& promise, double seconds, bool realtime) {
    RoutineEntry* entry = promise.entry;
    if (!entry) return false;
    entry->wait = realtime ? WaitKind::RealClock : WaitKind::ScaledClock;
    entry->deadline = (realtime ? entry->clocks->real : entry->clocks->scaled) + SaneSeconds(seconds);
    return true;
}

bool SuspendPeriod(RoutinePromise& promise, double period, bool realtime, double& next) {
    RoutineEntry* entry = promise.entry;
    if (!entry) return false;
    const double now = realtime ? entry->clocks->real : entry->clocks->scaled;
    period = SaneSeconds(period);
    // Clocks start at zero and never decrease, so a negative `next` can only be the caller's mark
    // for the first beat.
    if (next < 0.0) {
        next = now + period;
    } else if (period <= 0.0) {
        next = now;
    } else {
        // Beats are counted from the previous beat, not from now. With period 0.5, `next` 1.0 and
        // a clock at 2.7, `next` becomes 1.5, the floor step adds two periods to reach 2.5, and
        // the loop moves it on to 3.0. The tolerance in the loop keeps Ready from finding the new
        // deadline already met.
        next += period;
        // Beats missed during a long frame are skipped, keeping the phase.
        if (next <= now) next += std::floor((now - next) / period) * period;
        while (next <= now + kClockTolerance) next += period;
    }
    entry->wait = realtime ? WaitKind::RealClock : WaitKind::ScaledClock;
    entry->deadline = next;
    return true;
}

bool SuspendPredicate(RoutinePromise& promise, const std::function<bool()>& predicate) {
    if (!promise.entry) return false;
    promise.entry->wait = WaitKind::Predicate;
    promise.entry->predicate = &predicate;
    return true;
}

// Remembering the counter lets a signal that was set and cleared again between two passes still
// end the wait, since `sets` then differs although `set` is false.
bool SuspendSignal(RoutinePromise& promise, const SignalState& state) {
    if (!promise.entry) return false;
    promise.entry->wait = WaitKind::Signal;
    promise.entry->signal = &state;
    promise.entry->signalSets = state.sets;
    return true;
}

// A routine that has finished, failed or been stopped is no longer in `running`, so awaiting it
// continues at once. Ready later makes the same test, so stopping the awaited routine also
// releases the waiter.
bool SuspendRoutine(RoutinePromise& promise, RoutineHandle awaited) {
    RoutineEntry* entry = promise.entry;
    if (!entry || !entry->scheduler->IsRunning(awaited)) return false;
    entry->wait = WaitKind::Routine;
    entry->awaited = awaited;
    return true;
}

// RunStep resumes `leaf`, so it must follow the innermost frame of a nested await; resuming a
// parent still waiting for its child would break the chain.
void SetLeaf(RoutineEntry* entry, RoutineCoroutine leaf) {
    if (entry) entry->leaf = leaf;
}
}  // namespace detail

using detail::RoutineEntry;

struct RoutineScheduler::Data {
    Clocks clocks;
    double slowAccumulated = 0.0;
    // Slots are heap-allocated so entries stay put while the vector grows
    // under a pass; dead slots are removed only when nothing walks the list.
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    // Ids neither finished nor stopped. A routine that stops itself leaves this map at once,
    // although its frame lives until the step ends.
    std::unordered_map<std::uint64_t, RoutineEntry*> running;
    std::size_t deadCount = 0;
    // Number of loops now indexing `entries`; they nest, for example when a routine calls
    // StopByTag during Advance.
    int walking = 0;
    bool advancing = false;

    // Marking the entry dead and taking it out of `running` come before the destroy, so a
    // destructor that stops this same routine finds nothing left to do. The destroy is last
    // because nothing may read the entry after it.
    void Free(RoutineEntry& entry) {
        if (entry.dead) return;
        entry.dead = true;
        ++deadCount;
        running.erase(entry.id);
        entry.owner = Handle<Object>{};
        entry.leaf = {};
        // Destroying the root frees the whole chain: each parent's frame owns
        // the child it awaits. Destructors inside may re-enter the scheduler.
        if (auto root = std::exchange(entry.root, {})) root.destroy();
    }

    // A frame that is on the call stack cannot be destroyed, so it is only flagged, and RunStep or
    // Ready frees it once control is back. Only the first stop returns true, which keeps the
    // counts in StopWhere right.
    bool Stop(RoutineEntry& entry) {
        if (entry.dead || entry.stopped) return false;
        if (entry.executing > 0) {
            entry.stopped = true;
            running.erase(entry.id);
            return true;
        }
        Free(entry);
        return true;
    }

    void Report(const RoutineEntry& entry, const std::exception_ptr& error) {
        std::string message = "Exception in routine";
        if (!entry.tag.empty()) message += " '" + entry.tag + "'";
        message += ": " + Describe(error);
        LogError(message);
    }

    void RunStep(RoutineEntry& entry) {
        ++entry.executing;
        // A suspension through a foreign awaiter counts as waiting one pass.
        entry.wait = WaitKind::NextFrame;
        entry.leaf.resume();
        --entry.executing;
        if (entry.stopped) {
            Free(entry);
            return;
        }
        // Only the end of the root finishes the routine; otherwise the chain is suspended and
        // Ready judges its new wait. The error is reported before Free, which destroys the promise
        // that holds it.
        if (entry.root.done()) {
            if (auto error = entry.root.promise().exception) Report(entry, error);
            Free(entry);
        }
    }

    // An inactive owner ends the routine for good rather than pausing it: Advance frees the frame,
    // so enabling the owner again resumes nothing.
    bool OwnerGone(const RoutineEntry& entry) const {
        if (!entry.owned) return false;
        const Object* owner = entry.owner.Get();
        return !owner || !owner->IsActiveAndEnabled();
    }

    bool Ready(RoutineEntry& entry) {
        switch (entry.wait) {
            case WaitKind::NextFrame: return true;
            case WaitKind::ScaledClock: return clocks.scaled + kClockTolerance >= entry.deadline;
            case WaitKind::RealClock: return clocks.real + kClockTolerance >= entry.deadline;
            case WaitKind::Signal: return entry.signal->set || entry.signal->sets != entry.signalSets;
            case WaitKind::Routine: return !running.contains(entry.awaited.Id());
            case WaitKind::Predicate: {
                bool holds = false;
                // The predicate lives in the suspended frame, so a Stop from inside it must not
                // free that frame under the running call. An empty std::function counts as false.
                ++entry.executing;
                try {
                    holds = *entry.predicate && (*entry.predicate)();
                } catch (...) {
                    --entry.executing;
                    Report(entry, std::current_exception());
                    Free(entry);
                    return false;
                }
                --entry.executing;
                if (entry.stopped) {
                    Free(entry);
                    return false;
                }
                return holds;
            }
        }
        return false;
    }

    // The walking loops go by index, so erasing a slot under them would shift the rest and skip
    // entries.
    void Compact() {
        if (walking > 0 || deadCount == 0) return;
        std::erase_if(entries, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
        deadCount = 0;
    }

    // The count includes routines that are executing and so only flagged. References to entries
    // stay good although `entries` may grow, because the slots are separate allocations.
    template <class Fn>
    int StopWhere(Fn&& matches) {
        int stopped = 0;
        ++walking;
        // Frames freed here may start routines; those are appended and kept.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            RoutineEntry& entry = *entries[i];
            if (!entry.dead && !entry.stopped && matches(entry) && Stop(entry)) ++stopped;
        }
        --walking;
        Compact();
        return stopped;
    }
};

RoutineScheduler::RoutineScheduler() : data_(std::make_unique<Data>()) {}

// Clear runs while data_ still exists, so destructors in the freed frames can still call this
// scheduler.
RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler& RoutineScheduler::Main() {
    static RoutineScheduler scheduler;
    return scheduler;
}

void RoutineScheduler::Advance(const Time& time) {
    Data& d = *data_;
    if (d.advancing) {
        LogError("RoutineScheduler::Advance called from inside a pass; ignored");
        return;
    }
    d.advancing = true;
    ++d.walking;

    // The clocks move once, before any routine runs, so every wait in this pass is judged against
    // the same time.
    d.clocks.scaled += SaneDelta(time.deltaTime);
    const double real = SaneDelta(time.unscaledDeltaTime);
    d.clocks.real += real;
    d.slowAccumulated += real;
    bool slowPass = false;
    // With steps of 1/60 s, eight make 0.133 s and nine make 0.150 s, so the first slow pass falls
    // on the ninth and 0.007 s carries over. The tolerance can let a pass come slightly early, and
    // the max then keeps the remainder from going negative. A 0.5 s frame leaves 0.357 s, which
    // the fmod cuts to 0.071 s.
    if (d.slowAccumulated + kClockTolerance >= kSlowUpdatePeriod) {
        slowPass = true;
        d.slowAccumulated = std::max(0.0, d.slowAccumulated - kSlowUpdatePeriod);
        // After a long frame, run one pass rather than a burst.
        if (d.slowAccumulated >= kSlowUpdatePeriod) d.slowAccumulated = std::fmod(d.slowAccumulated, kSlowUpdatePeriod);
    }

    // Only routines that existed when the pass began take part in it.
    const std::size_t count = d.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *d.entries[i];
        // An entry mid-step can only be one whose step called Advance itself.
        if (entry.dead || entry.stopped || entry.executing > 0) continue;
        // Checked before the segment, so slow-update routines of a lost owner are freed even on
        // frames without a slow pass.
        if (d.OwnerGone(entry)) {
            d.Free(entry);
            continue;
        }
        if (entry.segment == Segment::Update && d.Ready(entry) && !entry.dead) d.RunStep(entry);
    }
    if (slowPass) {
        for (std::size_t i = 0; i < count; ++i) {
            RoutineEntry& entry = *d.entries[i];
            if (entry.dead || entry.stopped || entry.executing > 0 || entry.segment != Segment::SlowUpdate) continue;
            // Checked again because the routines just run may have disabled or destroyed the
            // owner.
            if (d.OwnerGone(entry)) {
                d.Free(entry);
                continue;
            }
            if (d.Ready(entry) && !entry.dead) d.RunStep(entry);
        }
    }

    // `walking` must drop before Compact, which does nothing while a walk is open.
    --d.walking;
    d.advancing = false;
    d.Compact();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::string tag, Handle<Object> owner, Segment segment) {
    detail::RoutineCoroutine coroutine = routine.Release();
    if (!coroutine) return {};
    Data& d = *data_;
    auto slot = std::make_unique<RoutineEntry>();
    RoutineEntry& entry = *slot;
    entry.scheduler = this;
    entry.clocks = &d.clocks;
    entry.id = nextRoutineId.fetch_add(1, std::memory_order_relaxed);
    entry.root = entry.leaf = coroutine;
    entry.tag = std::move(tag);
    // Read before the move below. A handle to an object already dead can still hold its raw
    // pointer, so the routine counts as owned and the next pass ends it.
    entry.owned = owner.Raw() != nullptr;
    entry.owner = std::move(owner);
    entry.segment = segment;
    // Must be set before the first step, or the Suspend functions would find no entry and the
    // waits would not suspend.
    coroutine.promise().entry = &entry;
    d.entries.push_back(std::move(slot));
    d.running.emplace(entry.id, &entry);

    // Built before the step, since a routine that ends in its first step is freed there.
    const RoutineHandle handle(entry.id);
    d.RunStep(entry);
    // Many short routines started between passes would otherwise pile up dead slots until the next
    // Advance. With 100 slots, 65 dead ones are enough: 65 > 64 and 130 > 100.
    if (d.deadCount > 64 && d.deadCount * 2 > d.entries.size()) d.Compact();
    return handle;
}

bool RoutineScheduler::Stop(RoutineHandle handle) {
    Data& d = *data_;
    auto found = d.running.find(handle.Id());
    if (found == d.running.end()) return false;
    return d.Stop(*found->second);
}

int RoutineScheduler::StopByTag(std::string_view tag) {
    if (tag.empty()) return 0;
    return data_->StopWhere([tag](const RoutineEntry& e) { return e.tag == tag; });
}

int RoutineScheduler::StopAllOwnedBy(const Object* owner) {
    if (!owner) return 0;
    return data_->StopWhere([owner](const RoutineEntry& e) { return e.owned && e.owner.Raw() == owner; });
}

// A routine that calls this from its own step is flagged on the first round and skipped on later
// ones, so the loop still ends.
void RoutineScheduler::Clear() {
    Data& d = *data_;
    // Destructors in the freed frames may start new routines; free those too.
    while (d.StopWhere([](const RoutineEntry&) { return true; }) > 0) {
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return data_->running.contains(handle.Id()); }

std::size_t RoutineScheduler::Count() const { return data_->running.size(); }

namespace {
// `next` points to a local of PeriodicCall, whose frame outlives each wait, so the phase carries
// over from beat to beat.
struct PeriodAwaiter {
    double period;
    bool realtime;
    double* next;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine self) {
        return detail::SuspendPeriod(self.promise(), period, realtime, *next);
    }
    void await_resume() const noexcept {}
};

// These coroutines take `fn` by value so that it is stored in the frame; a reference would dangle
// once the caller returned.
Routine DelayedCall(double seconds, bool realtime, std::function<void()> fn) {
    co_await SecondsAwaiter{seconds, realtime};
    fn();
}

Routine NextFrameCall(std::function<void()> fn) {
    co_await NextFrame();
    fn();
}

// Never returns by itself: it ends when stopped or when `fn` throws.
Routine PeriodicCall(double period, bool realtime, std::function<void()> fn) {
    double next = -1.0;
    for (;;) {
        co_await PeriodAwaiter{period, realtime, &next};
        fn();
    }
}

Routine RepeatedCall(std::function<void()> fn) {
    for (;;) {
        co_await NextFrame();
        fn();
    }
}
}  // namespace

RoutineHandle RoutineScheduler::CallDelayed(double seconds, std::function<void()> fn, bool realtime) {
    if (!fn) return {};
    return Start(DelayedCall(seconds, realtime, std::move(fn)));
}

RoutineHandle RoutineScheduler::CallNextFrame(std::function<void()> fn) {
    if (!fn) return {};
    return Start(NextFrameCall(std::move(fn)));
}

RoutineHandle RoutineScheduler::CallPeriodic(double period, std::function<void()> fn, bool realtime) {
    if (!fn) return {};
    return Start(PeriodicCall(period, realtime, std::move(fn)));
}

// The first step runs inside Start but only reaches the co_await, so `fn` is first called by a
// slow pass.
RoutineHandle RoutineScheduler::CallOnSlowUpdate(std::function<void()> fn) {
    if (!fn) return {};
    return Start(RepeatedCall(std::move(fn)), {}, Handle<Object>{}, Segment::SlowUpdate);
}

}  // namespace engine
