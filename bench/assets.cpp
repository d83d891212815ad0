// Run-time sprites: decoding the largest content picture (a remote background,
// 540 x 960) is the worker's job; what a load costs the main thread is the
// call, the frame passes polling it and the hand-over of the decoded pixels.
// "max_main_thread_us" is the slowest main-thread share of one load; the goal
// is well under 2 ms in any frame. The floor is the copy of the pixels alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <time.h>

#include "engine/core/Engine.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/sdl/ImageDecoder.h"
#include "platform/AddressableLoader.h"

namespace {

const std::filesystem::path kRemote = std::filesystem::path(VIALMIX_BINARY_DIR) / "assets/remote";
const char* kLargest = "bg_night.png";

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

std::string Bytes() { return engine::Files::ReadAll(kRemote / kLargest).value_or(std::string()); }

void BM_DecodeLargestContentSprite(benchmark::State& state) {
    const std::string bytes = Bytes();
    for (auto _ : state) {
        engine::DecodedImage image = engine::ImageDecoder::DecodeBytes(bytes);
        benchmark::DoNotOptimize(image.rgba.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeLargestContentSprite)->Unit(benchmark::kMillisecond);

// The floor: copying the decoded pixels once, as any hand-over must.
void BM_CopyDecodedPixels(benchmark::State& state) {
    const engine::DecodedImage image = engine::ImageDecoder::DecodeBytes(Bytes());
    for (auto _ : state) {
        engine::DecodedImage copy = image;
        benchmark::DoNotOptimize(copy.rgba.data());
    }
}
BENCHMARK(BM_CopyDecodedPixels)->Unit(benchmark::kMicrosecond);

void BM_LoadMainThreadCost(benchmark::State& state) {
    engine::Engine::Reset();
    const std::string bytes = Bytes();
    auto& loader = platform::AddressableLoader::Instance();
    loader.ResetForTests();
    loader.SetCacheFolder(kRemote);
    std::string error;
    loader.ReadCatalog(R"({"entries": [{"address": "bench", "file": ")" + std::string(kLargest) +
                           R"(", "size": )" + std::to_string(bytes.size()) + R"(, "sha256": ")" +
                           engine::crypto::Sha256Hex(bytes) + R"("}]})",
                       error);
    double worst = 0.0;
    for (auto _ : state) {
        double main = 0.0;
        // Thread CPU time: on a busy machine the wall clock would also count
        // the moments the main thread was not running at all.
        auto timed = [&](auto&& step) {
            const double t0 = ThreadMicros();
            step();
            main = std::max(main, ThreadMicros() - t0);
        };
        platform::AddressableHandle op;
        timed([&] { op = loader.LoadAssetAsync("bench"); });
        bool done = false;
        while (!done) {
            timed([&] { done = op->IsDone(); });
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // the rest of a frame
        }
        loader.Release(op);
        worst = std::max(worst, main);
    }
    state.counters["max_main_thread_us"] = worst;
    loader.ResetForTests();
    engine::RuntimeSprites::Main().Clear();
}
BENCHMARK(BM_LoadMainThreadCost)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
