// Cost of one idle headless frame with a scene of idle components: the floor
// every real frame pays before game work.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Idle : public engine::Component {
    VIALMIX_TYPE(Idle, engine::Component)
protected:
    void Update(const engine::Time&) override { benchmark::ClobberMemory(); }
    void LateUpdate(const engine::Time&) override {}
};

void BM_IdleFrame(benchmark::State& state) {
    engine::Engine& e = engine::Engine::Reset();
    engine::Scene& scene = e.Scenes().CreateScene("bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* parent = scene.CreateObject("object");
        parent->CreateChild("child")->AddComponent<Idle>();
    }
    e.Loop().RunFrame();  // Start steps out of the way
    for (auto _ : state) e.Loop().RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Reset();
}
BENCHMARK(BM_IdleFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
