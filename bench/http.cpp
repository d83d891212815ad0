// The HTTP client's per-frame cost: handing over finished exchanges is all the
// main thread does, with no transfer open and with eight held open by a slow
// loopback route. "max_step_us" is the slowest single step seen: a step must
// never wait on the network.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/LoopbackServer.h"

namespace {

void Measure(benchmark::State& state) {
    double worst = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::HttpClient::Main().Step();
        const auto t1 = std::chrono::steady_clock::now();
        worst = std::max(worst, std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    state.counters["max_step_us"] = worst;
    state.counters["open"] = engine::HttpClient::Main().OpenTransfers();
}

void BM_StepIdle(benchmark::State& state) {
    engine::Engine::Reset();
    Measure(state);
}
BENCHMARK(BM_StepIdle);

void BM_StepWithEightSlowTransfers(benchmark::State& state) {
    engine::Engine::Reset();
    testing_support::LoopbackServer server;
    server.SetRoute("/slow", testing_support::LoopbackServer::Route::Silent());
    std::vector<std::shared_ptr<engine::HttpRequest>> open;
    for (int i = 0; i < 8; ++i) {
        open.push_back(engine::HttpRequest::Create(server.Url("/slow")));
        open.back()->Send();
    }
    Measure(state);
    for (auto& r : open) r->Release();
}
BENCHMARK(BM_StepWithEightSlowTransfers);

}  // namespace

BENCHMARK_MAIN();
