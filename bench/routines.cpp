// Frame cost of the routine scheduler: many routines waiting (the common case
// in a busy scene) and many resumed every frame. Reports heap allocations per
// Advance, which should stay at zero once the routines are running.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Signal.h"

#include "CountedAllocations.h"

namespace {
using namespace engine;

// Times RoutineScheduler::Advance with a fixed step of 1/60 s. Three benchmarks fill a scheduler
// with routines of one kind, waiting on time, waiting on a signal or resuming each frame, then
// read the allocation counter, run the loop and pass the earlier count to Report. The last one
// times queuing a next-frame callback together with one Advance.
Routine WaitsLong() { co_await WaitSeconds(1e9); }
Routine WaitsOnSignal(const Signal& signal) { co_await signal; }
// Suspends before its first increment and never ends by itself. The counter is held by reference,
// so it must outlive every resume.
Routine EveryFrame(long long& counter) {
    for (;;) {
        co_await NextFrame();
        ++counter;
    }
}

Time Step() {
    Time time;
    time.deltaTime = time.unscaledDeltaTime = 1.f / 60.f;
    return time;
}

// The earlier count must be read after the routines are started, or their start-up allocations
// would be spread over the iterations. Items are iterations times routines: 1,000 iterations with
// 100 routines count as 100,000, so the rate is per routine.
void Report(benchmark::State& state, long long before) {
    state.counters["allocs_per_advance"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AdvanceWaitingOnTime(benchmark::State& state) {
    RoutineScheduler scheduler;
    for (int i = 0; i < state.range(0); ++i) scheduler.Start(WaitsLong());
    const Time time = Step();
    const long long before = gAllocations.load();
    for (auto _ : state) scheduler.Advance(time);
    Report(state, before);
}
BENCHMARK(BM_AdvanceWaitingOnTime)->Arg(100)->Arg(10000);

void BM_AdvanceWaitingOnSignal(benchmark::State& state) {
    RoutineScheduler scheduler;
    Signal signal;
    // Nothing here raises the signal, so every routine is still waiting at each Advance.
    for (int i = 0; i < state.range(0); ++i) scheduler.Start(WaitsOnSignal(signal));
    const Time time = Step();
    const long long before = gAllocations.load();
    for (auto _ : state) scheduler.Advance(time);
    Report(state, before);
}
BENCHMARK(BM_AdvanceWaitingOnSignal)->Arg(100)->Arg(10000);

void BM_AdvanceResumingEveryFrame(benchmark::State& state) {
    RoutineScheduler scheduler;
    long long counter = 0;
    for (int i = 0; i < state.range(0); ++i) scheduler.Start(EveryFrame(counter));
    const Time time = Step();
    const long long before = gAllocations.load();
    for (auto _ : state) scheduler.Advance(time);
    Report(state, before);
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_AdvanceResumingEveryFrame)->Arg(100)->Arg(10000);

void BM_CallNextFrameStartAndFire(benchmark::State& state) {
    RoutineScheduler scheduler;
    const Time time = Step();
    long long fired = 0;
    for (auto _ : state) {
        // Queuing is inside the timed loop, so its cost is part of the figure. Report is not
        // called, so this benchmark gives no allocation count.
        scheduler.CallNextFrame([&fired] { ++fired; });
        scheduler.Advance(time);
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_CallNextFrameStartAndFire);
}  // namespace

BENCHMARK_MAIN();
