// One "ad_show_attempt" (16 parameters) sent through the analytics service
// while the JSON-lines file is open: what a show attempt costs the main
// thread. "p99_us" is the 99th percentile of single sends; the goal is under
// 20 µs. The floor is the same send with no file open (memory only), so the
// difference is the file's share. The file is flushed to the system per line
// and never synced: no send waits on the disk.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/AnalyticsClient.h"

namespace {

void SendAttempts(benchmark::State& state, bool withFile) {
    engine::Engine::Reset();
    const auto folder =
        std::filesystem::temp_directory_path() / ("vialmix-bench-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    auto& client = platform::AnalyticsClient::Instance();
    client.Clear();
    client.SetCollectionEnabled(true);
    if (withFile && !client.SetFile(folder / platform::AnalyticsClient::kFileName)) {
        state.SkipWithError("cannot open the analytics file");
        return;
    }
    monetization::AnalyticsSystem analytics("AnalyticsSystem");
    std::vector<double> micros;
    micros.reserve(1 << 20);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        analytics.AdAttemptEvent("5d2c9a0e-41f7-4c1b-9e55-0a7b3c2d1e4f", "a1b2c3d4e5f60718", "interstitial",
                                 "default_waterfall", "level_complete", 42, "shown", 1800, 35, "creative-123456",
                                 "NetworkA", 2, false);
        const auto t1 = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    client.SetFile({});
    client.Clear();
    std::filesystem::remove_all(folder);
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_AdShowAttemptWithFile(benchmark::State& state) { SendAttempts(state, true); }
BENCHMARK(BM_AdShowAttemptWithFile)->Unit(benchmark::kMicrosecond);

void BM_AdShowAttemptFloorInMemory(benchmark::State& state) { SendAttempts(state, false); }
BENCHMARK(BM_AdShowAttemptFloorInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
