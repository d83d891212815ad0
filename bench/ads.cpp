// Frame cost of the ads: ten units (five interstitial, five rewarded) with
// their load timers and loops, and the two handlers' last-show timers, over
// ten simulated minutes at 60 frames a second on the headless engine, beside
// the same frames with no ad at all (the floor). Goal: under 5 µs a frame
// above the floor on average. It also counts heap allocations in frames
// where the slow segment ticked and no load went out, beyond what the other
// quiet frames allocate: goal zero.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_InterstitialAd.h"
#include "monetization/ads/ZR_RewardedAd.h"
#include "platform/AdMediation.h"
#include "platform/AnalyticsClient.h"

#include "CountedAllocations.h"

namespace {

constexpr int kFrames = 60 * 60 * 10;
constexpr int kUnitsPerFormat = 5;

engine::Engine& FreshEngine() {
    engine::RoutineScheduler::Main().Clear();
    framework::Dispatcher::ResetForTests();
    engine::Engine& e = engine::Engine::Reset();
    e.Scenes().CreateObject("Services")->AddComponent<framework::Dispatcher>();
    e.Loop().AddPhaseHandler(engine::Phase::EarlyUpdate, [](const engine::Time& t) {
        platform::AdMediation::Instance().Poll(t.realtimeSinceStartup);
    });
    return e;
}

struct Units {
    monetization::AdsSystem* system = nullptr;
    std::vector<std::shared_ptr<monetization::ZR_AdBase>> ads;
};

Units MakeUnits(engine::Engine& e) {
    platform::AdMediation& m = platform::AdMediation::Instance();
    m.Restart();
    platform::MediationScript script;
    for (int i = 0; i < kUnitsPerFormat; ++i) {
        platform::UnitScript unit;
        unit.latency = 1.0 + i * 0.2;
        script.units["i" + std::to_string(i)] = unit;
        script.units["r" + std::to_string(i)] = unit;
    }
    m.SetScript(script);
    auto* config = e.Assets().Create<monetization::ZamrockGameConfig_Ads>(monetization::AdsSystem::CONFIG_NAME);
    config->useAmazon = false;
    Units u;
    u.system = e.Assets().Create<monetization::AdsSystem>("AdsSystem");
    for (int i = 0; i < kUnitsPerFormat; ++i) {
        auto inter = std::make_shared<monetization::ZR_InterstitialAd>();
        inter->Initialize({i, i == 0, "i" + std::to_string(i), ""}, u.system);
        auto rewarded = std::make_shared<monetization::ZR_RewardedAd>();
        rewarded->Initialize({i, i == 0, "r" + std::to_string(i), ""}, u.system);
        u.ads.push_back(inter);
        u.ads.push_back(rewarded);
    }
    u.system->interstitialHandler.lastShowTimer.Start();
    u.system->rewardedHandler.lastShowTimer.Start();
    return u;
}

void Finish(Units& u) {
    for (auto& ad : u.ads) ad->Reset();
    platform::AdMediation::Instance().Restart();
}

// The floor: the same engine frames with nothing of the ads.
void BM_FramesWithoutAds(benchmark::State& state) {
    framework::Log::SetConsoleSink([](engine::LogSeverity, std::string_view) {});
    for (auto _ : state) {
        engine::Engine& e = FreshEngine();
        for (int f = 0; f < kFrames; ++f) e.Loop().RunFrame();
    }
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
}

void BM_TenUnitsTenMinutes(benchmark::State& state) {
    framework::Log::SetConsoleSink([](engine::LogSeverity, std::string_view) {});
    long long quietTickAllocations = 0, quietTicks = 0, quietFrameAllocations = 0, quietFrames = 0;
    for (auto _ : state) {
        engine::Engine& e = FreshEngine();
        Units u = MakeUnits(e);
        platform::AnalyticsClient& analytics = platform::AnalyticsClient::Instance();
        for (int f = 0; f < kFrames; ++f) {
            const float before = u.system->interstitialHandler.lastShowTimer.TimePassed;
            const std::size_t records = platform::AdMediation::Instance().Records().size();
            const long long allocated = gAllocations.load();
            e.Loop().RunFrame();
            const bool ticked = u.system->interstitialHandler.lastShowTimer.TimePassed != before;
            const bool quiet = platform::AdMediation::Instance().Records().size() == records;
            if (quiet && f > 60 * 5) {
                if (ticked) {
                    ++quietTicks;
                    quietTickAllocations += gAllocations.load() - allocated;
                } else {
                    ++quietFrames;
                    quietFrameAllocations += gAllocations.load() - allocated;
                }
            }
        }
        analytics.Clear();
        Finish(u);
    }
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
    // The engine's frame allocates on its own (the floor has it too), so a
    // slow tick is measured against the quiet frames without one: goal 0.
    const double perTick = quietTicks ? static_cast<double>(quietTickAllocations) / quietTicks : 0.0;
    const double perFrame = quietFrames ? static_cast<double>(quietFrameAllocations) / quietFrames : 0.0;
    state.counters["allocs_per_quiet_frame"] = perFrame;
    state.counters["extra_allocs_per_quiet_slow_tick"] = perTick - perFrame;
}

}  // namespace

BENCHMARK(BM_FramesWithoutAds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TenUnitsTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
