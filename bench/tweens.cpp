// Cost of one tween-phase Advance with 200 running tweens, and the heap
// allocations it makes once running (counted by replacing global operator new
// in this program): the steady state must allocate nothing.

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/animation/TweenManager.h"

#include "CountedAllocations.h"

namespace {

struct World {
    std::vector<float> floats = std::vector<float>(100, 0.f);
    std::vector<engine::Vec3> positions = std::vector<engine::Vec3>(50);
    std::vector<engine::Color> colours = std::vector<engine::Color>(25);
};

// 200 endless tweens of mixed kinds, plus sequences, so every frame runs all of them.
void Populate(engine::TweenManager& m, World& w) {
    m.Reserve(256);
    for (float& f : w.floats) {
        m.To([&f] { return f; }, [&f](float v) { f = v; }, 1.f, 0.7f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .OnUpdate([] {});
    }
    for (engine::Vec3& p : w.positions) {
        m.To([&p] { return p; }, [&p](engine::Vec3 v) { p = v; }, engine::Vec3{3.f, 2.f, 1.f}, 1.3f)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    for (engine::Color& c : w.colours) {
        m.To([&c] { return c; }, [&c](engine::Color v) { c = v; }, engine::Color{0.f, 0.f, 0.f, 0.f}, 0.9f)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    // 25 tweens inside five endless sequences.
    for (int s = 0; s < 5; ++s) {
        engine::Sequence seq = m.CreateSequence();
        for (int i = 0; i < 5; ++i) {
            float& f = w.floats[static_cast<std::size_t>(s * 5 + i)];
            seq.Append(m.To([&f] { return f; }, [&f](float v) { f = v; }, 2.f, 0.2f));
        }
        seq.AppendCallback([] {}).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void BM_Advance200Tweens(benchmark::State& state) {
    engine::TweenManager manager;
    World world;
    Populate(manager, world);
    engine::Time time;
    time.deltaTime = time.unscaledDeltaTime = 1.f / 60.f;
    for (int i = 0; i < 120; ++i) manager.Advance(time);  // warm up: every tween started

    // Counted around Advance alone: the benchmark loop itself may allocate.
    long long allocated = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = gAllocations.load(std::memory_order_relaxed);
        manager.Advance(time);
        allocated += gAllocations.load(std::memory_order_relaxed) - before;
        ++frames;
        benchmark::DoNotOptimize(world.floats.data());
    }
    const double perFrame = frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0.0;
    state.counters["tweens"] = manager.ActiveCount();
    state.counters["allocs_per_frame"] = perFrame;
    if (allocated != 0) state.SkipWithError("steady-state Advance allocated");
}
BENCHMARK(BM_Advance200Tweens);

}  // namespace

BENCHMARK_MAIN();
