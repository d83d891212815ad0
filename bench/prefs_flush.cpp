// Cost of one preference-store flush that writes 1,000 changed entries.

#include "engine/core/EngineLog.h"
#include "engine/io/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times a round of setting 1,000 string entries and flushing them to a temporary folder, so the
// figure includes the SetString calls. The folder name carries the process id, which keeps
// parallel runs apart.
void BM_FlushThousandChanged(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vialmix-bench-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        engine::PreferenceStore store(folder);
        std::vector<std::string> keys;
        for (int i = 0; i < 1000; ++i) keys.push_back("variable_key_" + std::to_string(i));
        int generation = 0;
        for (auto _ : state) {
            // Gives each key a new value every round, {"value":1} then {"value":2}, so each flush
            // has all 1,000 entries changed.
            ++generation;
            for (const auto& key : keys) store.SetString(key, "{\"value\":" + std::to_string(generation) + "}");
            if (!store.Flush()) state.SkipWithError("flush failed");
        }
        state.SetItemsProcessed(state.iterations() * 1000);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushThousandChanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
