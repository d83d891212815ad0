// BM_DoubledChestFlight: the frames of a doubled 500-coin chest flight (1,000
// particles thrown out and drawn into the counter, each arrival crediting a
// coin and lowering the coins still owed), with the game data saved and the
// preference store flushed every frame, as a flight's frames do. Reports the
// median and the worst frame, the same two for idle frames (the floor: the
// save and an empty draw), and how many flight frames went over the 4 ms goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/RewardsGiver.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/Canvas.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/storage/StorageSystem.h"
#include "framework/storage/ZamrockGameConfig_Storage.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/UI_ParticlesProgress.h"
#include "ui/winscreen/CoinsAnimator.h"

namespace {

// This one number is passed to the animator as the amount to pay out, sizes the particle cap and
// is the balance increase checked at the end, so changing it keeps the three in step.
constexpr int kCoins = 1000;
constexpr double kGoalMs = 4.0;

// Holds raw pointers to what the engine's assets and scene created; nothing here deletes them, and
// each iteration fills a new Flight after resetting the engine.
struct Flight {
    framework::ZamrockGameData* gameData = nullptr;
    economy::Resource_HardCurrency* coins = nullptr;
    framework::IntVariable* pending = nullptr;
    ui::CoinsAnimator* animator = nullptr;
    bool ended = false;
};

// Works on the current engine, so the caller must have reset it and created a scene first.
Flight Build() {
    Flight f;
    auto& assets = engine::Engine::Current().Assets();
    engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
    auto* storage = assets.Create<framework::StorageSystem>("StorageSystem");
    f.gameData = assets.Create<framework::ZamrockGameData>("GameData_main");
    assets.Create<framework::ZamrockGameConfig_Storage>("GameConfig_Storage")->gameData = {f.gameData};
    f.gameData->storageSystem = storage;
    f.coins = assets.Create<economy::Resource_HardCurrency>("Coins");
    // The check after the flight looks this same key up in the preference store, so the two
    // strings must match.
    f.coins->SetKey("coins");
    f.pending = assets.Create<framework::IntVariable>("Pending");
    f.pending->SetKey("coins_to_award");
    f.gameData->dataVariables = {f.coins, f.pending};
    f.gameData->Enable();
    storage->Initialize();

    engine::SceneObject* root = engine::NewObject("Canvas");
    root->SetActive(false);  // built whole, then started, as a scene is
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::SceneObject* collector = engine::NewObject("Collector", root);
    collector->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 800}, {60, 60});
    engine::SceneObject* burst = engine::NewObject("Burst", root);
    burst->AddComponent<engine::RectTransform>();
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // With no play on awake and a zero rate over time, no particles appear until the animator is
    // asked for them, which keeps the idle frames a true floor.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.05f;
    particles->main.startSpeed = 420.f;
    // Longer than the flight loop can last: 1,200 frames are 20 s at 60 frames a second, so no
    // coin should expire on its way to the collector.
    particles->main.startLifetime = 30.f;
    // Room for 2,000 particles, twice what a flight needs, so the cap does not cut the burst
    // short.
    particles->main.maxParticles = 2 * kCoins;
    particles->emission.rateOverTime = 0.f;
    particles->shape.radius = 40.f;
    particles->texture = "coin";
    particles->SetCollector(collector, 0.35f, 1500.f);
    auto* progress = burst->AddComponent<ui::UI_ParticlesProgress>();
    progress->particleSystem = particles;
    // The giver below gets the same variable, so both work on a single count of coins owed.
    progress->coinsToAward = f.pending;
    auto* giver = burst->AddComponent<economy::RewardsGiver>();
    giver->particlesProgress = progress;
    giver->defaultResource = f.coins;
    giver->coinsToAward = f.pending;
    f.animator = root->AddComponent<ui::CoinsAnimator>();
    f.animator->coinsParticle = particles;
    f.animator->particlesProgress = progress;
    f.animator->coinsCollider = collector->GetComponent<engine::RectTransform>();
    root->SetActive(true);
    // One frame runs untimed so that first-frame start work stays out of the idle samples.
    engine::Engine::Current().Loop().RunFrame();
    return f;
}

// Idle and flight frames both go through here and pay for the same save and flush, so the gap
// between their figures comes from the flight.
double FrameMs(Flight& f) {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Current().Loop().RunFrame();
    f.gameData->Save();
    engine::PreferenceStore::Instance().Flush();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's samples in frame order. An even count gives the
// upper of the two middle values: 180 samples yield index 90.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_DoubledChestFlight(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("vialmix-bench-flight-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Paths::SetDataFolder(folder);
    engine::PreferenceStore::Instance().Reopen(folder);
    std::vector<double> flight, idle;
    bool complete = true;
    for (auto _ : state) {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        Flight f = Build();
        for (int i = 0; i < 60; ++i) idle.push_back(FrameMs(f));
        auto* ended = engine::Engine::Current().Assets().Create<framework::SimpleEvent>("Ended");
        ended->Subscribe(framework::SimpleEvent::ListenerType([&f] { f.ended = true; }));
        // The store stays open across iterations and may carry earlier coins over, so the credit
        // is checked as a difference from this value.
        const int before = f.coins->Value();
        f.animator->PlayCoinsAnimation({0.f, 0.f}, kCoins, ended);
        // The cap keeps a flight that never raises its event from hanging the run; ended then
        // stays false and the run is reported as incomplete.
        for (int i = 0; i < 60 * 20 && !f.ended; ++i) flight.push_back(FrameMs(f));
        // No extra flush is needed, because the last FrameMs saved and flushed after its engine
        // frame had run.
        const bool saved = engine::PreferenceStore::Instance().Has("coins") &&
                           engine::PreferenceStore::Instance().GetString("coins") == std::to_string(f.coins->Value());
        if (!saved) state.SkipWithError("the coins did not reach the store");
        complete = complete && f.ended && f.coins->Value() == before + kCoins && f.pending->Value() == 0;
    }
    if (!complete) state.SkipWithError("the flight did not credit every coin");
    state.counters["flight_median_ms"] = Median(flight);
    state.counters["flight_worst_ms"] = flight.empty() ? 0.0 : *std::max_element(flight.begin(), flight.end());
    state.counters["flight_frames"] = static_cast<double>(flight.size());
    state.counters["idle_median_ms"] = Median(idle);
    state.counters["idle_worst_ms"] = idle.empty() ? 0.0 : *std::max_element(idle.begin(), idle.end());
    state.counters["frames_over_4ms"] =
        static_cast<double>(std::count_if(flight.begin(), flight.end(), [](double ms) { return ms > kGoalMs; }));
    engine::Engine::Reset();
    framework::Dispatcher::ResetForTests();
    engine::Paths::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
// The library's own time covers building the scene and the idle frames too, so the counters are
// the figures to read. They pool the samples of all three iterations.
BENCHMARK(BM_DoubledChestFlight)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
