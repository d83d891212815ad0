// Level-set costs the game pays: deciphering the whole set once at start, and
// finding one level's record in the deciphered text at each level start (the
// last level is the longest search).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelSetCipher.h"
#include "gameplay/level/LevelsDeserialization.h"

namespace {

using namespace gameplay;

// Times two operations on one shared Set, loaded on first use. LoadSet reads the encryption
// settings and the generated level file and deciphers once, keeping stored and plain text side by
// side. BM_DecipherWholeSet works from the stored text and BM_ReadLevel from the plain text; both
// skip with an error when LoadSet gives null.
struct Set {
    std::string stored;
    EncryptionSettings settings;
    std::string plain;
};

const Set* LoadSet() {
    // The initialiser runs once, so a failed load is remembered as null and not tried again. The
    // Set is never deleted, which keeps the pointer valid until the process ends.
    static const Set* set = [] () -> const Set* {
        auto settings = EncryptionSettings::Load(EncryptionSettings::DefaultFile());
        std::ifstream in(std::filesystem::path(VIALMIX_BINARY_DIR) / "assets" / "levels.txt", std::ios::binary);
        if (!settings || !in) return nullptr;
        std::ostringstream text;
        text << in.rdbuf();
        auto plain = LevelSetCipher::Decipher(text.str(), *settings);
        if (!plain) return nullptr;
        return new Set{text.str(), *settings, *plain};
    }();
    return set;
}

void BM_DecipherWholeSet(benchmark::State& state) {
    const Set* set = LoadSet();
    if (!set) return state.SkipWithError("no generated level set in the build tree");
    for (auto _ : state) benchmark::DoNotOptimize(LevelSetCipher::Decipher(set->stored, set->settings));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(set->stored.size()));
}
BENCHMARK(BM_DecipherWholeSet)->Unit(benchmark::kMillisecond);

void BM_ReadLevel(benchmark::State& state) {
    const Set* set = LoadSet();
    if (!set) return state.SkipWithError("no generated level set in the build tree");
    // Built before the timed loop, so its construction stays out of the figure.
    const LevelsDeserialization reader(set->plain);
    const int level = static_cast<int>(state.range(0));
    LevelModel model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.ReadLevel(level, model));
        // Makes the writes to model count as observable; DoNotOptimize covers only the returned
        // value.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadLevel)->Arg(1)->Arg(LevelsDeserialization::LAST_LEVEL)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
