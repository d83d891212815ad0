// BM_CollectionScroll: the collection's skins grid (60 skins) scrolled fast in the whole
// game on the headless engine, the content moved by most of a row each frame
// so a pooled row is re-pointed (previews, frame, price and level labels)
// every frame or two, bouncing between the grid's two limits. Reports the
// median frame and heap allocations per frame once every position has been
// shown (steady state), beside the idle frame of the same screen measured in
// the same run (the floor), what scrolling adds to the floor's own
// allocations, and what the scroll step itself (recycling and re-pointing the
// rows) allocates. Goals: under 0.5 ms a frame, no allocation from scrolling.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "app/Game.h"
#include "app/scenes/CollectionBuilder.h"
#include "app/scenes/GameScenes.h"
#include "economy/collectables/UI_ThemeScroller.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "framework/runtime/Dispatcher.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

#include "CountedAllocations.h"

namespace {

constexpr float kStep = app::kCollectionRowHeight * 0.7f;

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Scroller {
    economy::UI_ThemeScroller* grid = nullptr;
    float direction = 1.f;
    void Step() {
        engine::RectTransform* content = grid->Content();
        float y = content->AnchoredPosition().y + direction * kStep;
        if (y >= grid->MaxPosition()) direction = -1.f;
        if (y <= grid->StartPosition()) direction = 1.f;
        content->SetAnchoredPosition({0.f, y});
        grid->OnScroll({});
    }
};

void BM_CollectionScroll(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "vialmix_bench_collection";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Paths::SetDataFolder(data);
    auto& store = engine::PreferenceStore::Instance();
    store.Reopen(data);
    // A saved game whose skin table is long enough to scroll: 60 skins, every
    // third priced, the others unlocking along the levels.
    std::string table = R"({"t":[)";
    for (int i = 1; i <= 60; ++i)
        table += std::string(i > 1 ? "," : "") + R"({"a":"Bottles/)" + std::to_string(i) + R"(","l":)" +
                 std::to_string(i % 3 == 0 ? 0 : i) + R"(,"c":)" + (i % 3 == 0 ? "300" : "0") + "}";
    store.SetString("PlayerData_BottlesData", table + "]}");
    store.SetString("usePlayerPrefs", "true");
    store.Flush();
    framework::Dispatcher::ResetForTests();
    engine::Engine& e = engine::Engine::Reset();
    if (!app::StartGame(e, app::BuiltAssetsFolder()).empty()) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto* system = e.Assets().Find<ui::UISystem>("UISystem");
    auto screen = [system] { return system->CurrentState() ? system->CurrentState()->Name() : std::string(); };
    for (int i = 0; i < 1200 && screen() != "MainMenuState"; ++i) e.Loop().RunFrame();
    e.Assets().Find<ui::UIStateBase>("CollectionState")->Activate();
    for (int i = 0; i < 60; ++i) e.Loop().RunFrame();
    engine::Scene* main = e.Scenes().GetSceneByName(app::kMainSceneName);
    engine::SceneObject* gridObject = main ? main->Find("UI/CollectionCanvas/Safe/SkinsView/Grid") : nullptr;
    if (screen() != "CollectionState" || !gridObject) {
        state.SkipWithError("the collection did not open");
        return;
    }
    Scroller scroller{gridObject->GetComponent<economy::UI_ThemeScroller>()};

    auto timed = [&e](auto&& before) {
        before();
        const auto t0 = std::chrono::steady_clock::now();
        e.Loop().RunFrame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    // Every position shown, both ways, before counting; then the screen at
    // rest where the scrolling left it.
    for (int i = 0; i < 200; ++i) timed([&] { scroller.Step(); });
    std::vector<double> idle;
    const long long idle0 = gAllocations.load();
    for (int i = 0; i < 200; ++i) idle.push_back(timed([] {}));
    const double idleAllocations = static_cast<double>(gAllocations.load() - idle0) / 200.0;

    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    long long allocations = 0, counted = 0, repointed = 0, stepAllocations = 0;
    std::vector<int> indices(scroller.grid->Items().size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = scroller.grid->Items()[i].scrollComponent->Index();
        const long long a0 = gAllocations.load();
        long long inStep = 0;
        frames.push_back(timed([&] { const long long s0 = gAllocations.load(); scroller.Step(); inStep = gAllocations.load() - s0; }));
        stepAllocations += inStep;
        allocations += gAllocations.load() - a0;
        ++counted;
        for (std::size_t i = 0; i < indices.size(); ++i)
            repointed += indices[i] != scroller.grid->Items()[i].scrollComponent->Index();
    }
    state.counters["step_allocs"] = static_cast<double>(stepAllocations) / static_cast<double>(counted ? counted : 1);
    state.counters["rows_repointed_per_frame"] = counted ? static_cast<double>(repointed) / static_cast<double>(counted) : 0.0;
    state.counters["frame_ms"] = Median(frames);
    state.counters["idle_frame_ms"] = Median(idle);
    state.counters["allocs_per_frame"] = counted ? static_cast<double>(allocations) / static_cast<double>(counted) : 0.0;
    state.counters["idle_allocs_per_frame"] = idleAllocations;
    // What scrolling adds to the screen's own frame; the goal is none.
    state.counters["scroll_allocs_per_frame"] =
        (counted ? static_cast<double>(allocations) / static_cast<double>(counted) : 0.0) - idleAllocations;
    state.counters["goal_ms"] = 0.5;
    engine::PreferenceStore::Instance().Flush();
    engine::Engine::Reset();
    framework::Dispatcher::ResetForTests();
    engine::Paths::SetDataFolder({});
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_CollectionScroll)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
