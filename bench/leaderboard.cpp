// One level-end update of the simulated leaderboard as the game makes it: the
// opponents' gains, the rankings, the snapshot, the jump with its analytics
// event, then the JSON text of the whole list as the next save writes it.
// Goals: under 0.5 ms at a start position of 100, under 16 ms at 10,000.
//
// Scrolling the board over S = 1,000 entries: one frame of the headless
// engine with the list moved by a row, so a pooled row is re-indexed and
// refilled each frame (flag, avatar, name cut, rank). Goal: under 0.5 ms a
// frame, and no sprite-catalog lookups for flags after the first pass (the
// flag cache).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/core/Random.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/FakeLeaderboardScroll.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "leaderboards/simulated/LeaderboardSprites.h"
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

constexpr float kRowHeight = 100.f;

engine::RectTransform* Node(engine::SceneObject* parent, const char* name, engine::Vec2 size, engine::Vec2 anchor) {
    auto* r = engine::NewObject(name, parent)->AddComponent<engine::RectTransform>();
    r->Set(anchor, anchor, {0.5f, 0.5f}, {0.f, 0.f}, size);
    return r;
}

engine::SceneObject* Row(engine::SceneObject* parent, leaderboards::FakeLeaderboardCaching* store) {
    engine::SceneObject* o = Node(parent, "Row", {900.f, kRowHeight}, {0.5f, 1.f})->Owner();
    auto* row = o->AddComponent<leaderboards::FakeLeaderboardRow>();
    row->background = o->AddComponent<engine::Image>();
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* icon = Node(o, "Icon", {40.f, 40.f}, {0.5f, 0.5f})->Owner();
        auto* t = icon->AddComponent<engine::Text>();
        t->text = std::to_string(i + 1);
        row->rankIcons.emplace_back(icon);
        if (i == 3) row->lowerRankText = t;
    }
    const auto text = [o](const char* name) {
        auto* t = Node(o, name, {200.f, 40.f}, {0.5f, 0.5f})->Owner()->AddComponent<engine::Text>();
        t->fontSize = 40.f;
        return t;
    };
    row->playerName = text("Name");
    row->score = text("Score");
    row->avatar = Node(o, "Avatar", {40.f, 40.f}, {0.5f, 0.5f})->Owner()->AddComponent<engine::Image>();
    row->flagHolder = Node(o, "Holder", {40.f, 40.f}, {0.5f, 0.5f})->Owner()->AddComponent<engine::Image>();
    row->flag = Node(o, "Flag", {40.f, 40.f}, {0.5f, 0.5f})->Owner()->AddComponent<engine::Image>();
    row->flagHolderSprites = {"flag_holder_1", "flag_holder_2", "flag_holder_3", "flag_holder"};
    row->defaultFlag = "flag_default";
    row->highlightBackground = "leaderboard_highlight";
    row->leaderboardCaching = store;
    return o;
}

void BM_ScrollBoard(benchmark::State& state) {
    engine::Engine& e = engine::Engine::Reset();
    e.Scenes().CreateScene("bench");
    framework::Dispatcher::ResetForTests();
    engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
    const std::filesystem::path assets = std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets";
    e.Assets().LoadFolder(assets / "data");
    engine::Random::InitState(1);
    // The flags of the countries list, as the built art has them.
    for (const std::string& code : leaderboards::FakeLeaderboardCaching::SplitCountryCodes(
             "Germany,DE\nFrance,FR\nJapan,JP\nBrazil,BR\n"))
        engine::SpriteCatalog::Main().Register("flag_" + code, {});
    leaderboards::LeaderboardSprites::ClearCache();
    auto* store = e.Assets().Find<leaderboards::FakeLeaderboardCaching>("FakeLeaderboardCaching");
    store->ResolveFiles(assets);
    store->leaderboardStartPosition->SetValue(static_cast<int>(state.range(0)));
    store->Initialize();

    engine::SceneObject* root = engine::NewObject("Board");
    root->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 2000});
    auto* board = root->AddComponent<leaderboards::FakeUiLeaderboard>();
    engine::RectTransform* view = Node(root, "View", {900.f, 1200.f}, {0.5f, 0.5f});
    engine::RectTransform* content = Node(view->Owner(), "Content", {0.f, 0.f}, {0.5f, 1.f});
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* scrollRect = view->Owner()->AddComponent<engine::ScrollRect>();
    scrollRect->content = content;
    scrollRect->viewport = view;
    scrollRect->horizontal = false;
    scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto* scroll = view->Owner()->AddComponent<leaderboards::FakeLeaderboardScroll>();
    scroll->scrollElementTemplate = [store](engine::SceneObject* parent) { return Row(parent, store); };
    board->leaderboardCaching = store;
    board->leaderboardScroll = scroll;
    e.Loop().RunFrame();
    scroll->InitializeRows(store->GetPlayersCount());

    const float end = kRowHeight * static_cast<float>(store->GetPlayersCount() - 20);
    float y = 0.f;
    std::size_t readsAfterFirstPass = 0;
    bool firstPass = true;
    for (auto _ : state) {
        y += kRowHeight;
        if (y > end) {
            // Back to the top: every flag has been seen once.
            y = 0.f;
            if (firstPass) readsAfterFirstPass = leaderboards::LeaderboardSprites::FlagCatalogReads();
            firstPass = false;
        }
        content->SetAnchoredPosition({0.f, y});
        e.Loop().RunFrame();
    }
    // The deepest index a pooled row reached: the scroll did re-index rows.
    int deepest = 0;
    for (auto* row : scroll->Elements()) deepest = std::max(deepest, row->Index());
    state.counters["deepest_row_index"] = static_cast<double>(deepest);
    state.counters["entries"] = static_cast<double>(store->Entries().size());
    state.counters["flag_reads_after_first_pass"] =
        firstPass ? 0.0 : static_cast<double>(leaderboards::LeaderboardSprites::FlagCatalogReads() - readsAfterFirstPass);
    platform::AnalyticsClient::Instance().Clear();
    engine::Engine::Reset();
    framework::Dispatcher::ResetForTests();
}
BENCHMARK(BM_ScrollBoard)->Arg(1'000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
