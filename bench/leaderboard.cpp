// One level-end update of the simulated leaderboard as the game makes it: the
// opponents' gains, the rankings, the snapshot, the jump with its analytics
// event, then the JSON text of the whole list as the next save writes it.
// Goals: under 0.5 ms at a start position of 100, under 16 ms at 10,000.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "platform/AnalyticsClient.h"

namespace {

void BM_LevelEndUpdate(benchmark::State& state) {
    engine::Engine& e = engine::Engine::Reset();
    e.Scenes().CreateScene("bench");
    framework::Dispatcher::ResetForTests();
    engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
    const std::filesystem::path assets = std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets";
    e.Assets().LoadFolder(assets / "data");
    engine::Random::InitState(1);
    auto* store = e.Assets().Find<leaderboards::FakeLeaderboardCaching>("FakeLeaderboardCaching");
    auto* controller = e.Assets().Find<leaderboards::FakeLeaderboardController>("FakeLeaderboardController");
    store->ResolveFiles(assets);
    store->leaderboardStartPosition->SetValue(static_cast<int>(state.range(0)));
    store->Initialize();
    controller->playingLevel->SetValue(10);
    controller->currentLevel->SetValue(10);
    for (auto _ : state) {
        // Every round starts from the bottom so each jump has places to climb.
        state.PauseTiming();
        controller->SetCurrentUserRank(store->GetRealPlayersCount() - 1);
        state.ResumeTiming();
        controller->PrepareLeaderboard();
        store->entries->Serialize();
        benchmark::DoNotOptimize(store->entries->Serialized());
    }
    platform::AnalyticsClient::Instance().Clear();
    state.counters["entries"] = static_cast<double>(store->Entries().size());
    engine::Engine::Reset();
    framework::Dispatcher::ResetForTests();
}
BENCHMARK(BM_LevelEndUpdate)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
