// levelgen: builds the enciphered level set.
//
//   levelgen --out FILE --key GameConfig_Encryption.json [--seed N] [--jobs N] [--levels N]
//            [--stats FILE]
//
// --stats writes one CSV line per level (shape, search size, moves) for tuning
// the difficulty curve.
//
// Every level is drawn from the seed and its own number, checked by the
// game's validator and proven solvable by search under the game's pour rule
// before it is written; the set is then read back through the game's reader.
// Exits non-zero when a level cannot be made or the written set does not
// read back.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "LevelGenerator.h"
#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelSetCipher.h"
#include "gameplay/level/LevelSetWriter.h"
#include "gameplay/level/LevelsDeserialization.h"

namespace {

// Holds the command line's values, with defaults standing for flags that are left out. `out` and
// `key` have no usable default, so `ParseArgs` insists on them; an empty `stats` means no CSV is
// written.
struct Options {
    std::filesystem::path out;
    std::filesystem::path key;
    std::filesystem::path stats;
    std::uint64_t seed = 20261226;
    // Zero or less lets `main` pick the thread count from the hardware.
    int jobs = 0;
    int levels = levelgen::LevelGenerator::LEVELS;
};

int Usage() {
    std::fprintf(stderr, "usage: levelgen --out FILE --key GameConfig_Encryption.json [--seed N] [--jobs N] [--levels N] [--stats FILE]\n");
    return 2;
}

// Flags come strictly in pairs, so a flag with nothing after it fails at once. When a flag is
// repeated the last value wins. On false `o` may be partly filled, and `main` then only prints the
// usage.
bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        char* end = nullptr;
        if (arg == "--out") o.out = value;
        else if (arg == "--key") o.key = value;
        else if (arg == "--stats") o.stats = value;
        else if (arg == "--seed") o.seed = std::strtoull(value, &end, 10);
        else if (arg == "--jobs") o.jobs = static_cast<int>(std::strtol(value, &end, 10));
        else if (arg == "--levels") o.levels = static_cast<int>(std::strtol(value, &end, 10));
        else return false;
        // `end` stays null for the path flags. For a number it points just past the digits, so
        // "12x" leaves it on 'x' and is refused.
        if (end && *end) return false;
    }
    return !o.out.empty() && !o.key.empty() && o.levels >= 1 && o.levels <= levelgen::LevelGenerator::LEVELS;
}

// Takes its own copy because `nth_element` reorders the values. With an even count it gives the
// upper of the two middle values: {4, 1, 3, 2} picks index 2, which is 3. An empty list gives
// zero, which `Report` relies on for a colour count with no exact minimum.
template <typename T>
T Median(std::vector<T> v) {
    if (v.empty()) return T{};
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Needs at least one level, since the closing line dereferences the largest of all sizes;
// `ParseArgs` ensures this by refusing `--levels 0`. The map holds pointers into `levels`, so that
// vector must not change meanwhile.
void Report(const std::vector<levelgen::GeneratedLevel>& levels, double seconds, int jobs) {
    std::map<int, std::vector<const levelgen::GeneratedLevel*>> byColors;
    for (const auto& l : levels) byColors[l.shape.colors].push_back(&l);
    std::printf("levelgen: %zu levels in %.1f s on %d threads\n", levels.size(), seconds, jobs);
    std::printf("%7s %8s %7s %12s %11s %9s %11s %9s\n", "colours", "bottles", "levels", "median size",
                "worst size", "exact min", "median min", "max min");
    std::vector<std::size_t> allSizes;
    for (const auto& [colors, list] : byColors) {
        std::vector<std::size_t> sizes;
        std::vector<int> exactMin;
        int maxMin = 0;
        for (const auto* l : list) {
            sizes.push_back(l->search.dfsNodes);
            allSizes.push_back(l->search.dfsNodes);
            // Minimums not proven exact are left out of the median and maximum, so those two
            // columns cover just the levels counted under "exact min".
            if (l->search.minMovesExact) {
                exactMin.push_back(l->search.minMoves);
                maxMin = std::max(maxMin, l->search.minMoves);
            }
        }
        std::printf("%7d %8d %7zu %12zu %11zu %9zu %11d %9d\n", colors,
                    colors + list.front()->shape.emptyBottles, list.size(), Median(sizes),
                    *std::max_element(sizes.begin(), sizes.end()), exactMin.size(), Median(exactMin), maxMin);
    }
    std::printf("search size (positions entered by the proving search): median %zu, worst %zu\n", Median(allSizes),
                *std::max_element(allSizes.begin(), allSizes.end()));
}

// Writes a neighbouring file and renames it over the target, so a failed write leaves the previous
// set untouched. The temporary file may remain after a failure.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    // The error code is not examined here: if the folder is missing, opening the stream below
    // fails and the flush check reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) return Usage();
    std::string error;
    const auto settings = gameplay::EncryptionSettings::Load(options.key, &error);
    if (!settings) {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }

    // `hardware_concurrency` may return 0 when the count is unknown, so the clamp turns 0 into 1
    // and 16 into 8. An explicit `--jobs` is not capped.
    const int jobs = options.jobs > 0 ? options.jobs
                                      : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const levelgen::LevelGenerator generator(options.seed, levelgen::SearchLimits{});
    // Sized before the threads start, so no element moves and each worker fills separate slots
    // without a lock.
    std::vector<levelgen::GeneratedLevel> levels(static_cast<size_t>(options.levels));
    std::atomic<int> next{0};
    const auto started = std::chrono::steady_clock::now();
    {
        // Each `jthread` joins when the vector is destroyed, so leaving this block waits for all
        // the levels. `next`, `levels` and `generator` are captured by reference and must outlive
        // it.
        std::vector<std::jthread> workers;
        for (int t = 0; t < jobs; ++t)
            workers.emplace_back([&] {
                // Hardest levels are the late ones: hand them out first so
                // no thread is left with a long tail.
                for (int i; (i = next.fetch_add(1)) < options.levels;) {
                    // `fetch_add` hands out each index once. With 3000 levels, index 0 gives level
                    // 3000 in slot 2999, and index 2999 gives level 1 in slot 0.
                    const int level = options.levels - i;
                    levels[static_cast<size_t>(level - 1)] = generator.Generate(level);
                }
            });
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    gameplay::LevelSetWriter writer;
    // Runs in ascending level order whatever order the threads finished in. One failed level ends
    // the run before the output file is touched.
    for (const auto& l : levels) {
        if (!l.ok) {
            std::fprintf(stderr, "levelgen: no provably solvable board for level %d after %d draws\n", l.level,
                         l.candidatesDrawn);
            return 1;
        }
        writer.Add(l.level, l.model);
    }
    const std::string stored = gameplay::LevelSetCipher::Encipher(writer.Finish(), *settings);
    // An empty result from the cipher counts as a failure and is caught before any writing.
    if (stored.empty() || !WriteAtomically(options.out, stored + "\n")) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", options.out.string().c_str());
        return 1;
    }

    // Read back through the game's own reader and validator.
    const auto reader = gameplay::LevelSetCipher::Open(options.out, *settings);
    // The new file is already in place here, so a mismatch gives exit status 1 but does not bring
    // back the previous set.
    for (const auto& l : levels) {
        gameplay::LevelModel model;
        const auto status = reader.ReadLevel(l.level, model);
        if (status != gameplay::LevelReadStatus::Ok || !(model == l.model)) {
            std::fprintf(stderr, "levelgen: level %d does not read back (%s)\n", l.level,
                         std::string(gameplay::LevelsDeserialization::Describe(status)).c_str());
            return 1;
        }
    }
    // Reached only after every level has read back, so a failed run writes no statistics.
    if (!options.stats.empty()) {
        std::ofstream csv(options.stats);
        csv << "level,colours,bottles,phase,size,solution,min,exact,draws,seed\n";
        for (const auto& l : levels)
            csv << l.level << ',' << l.shape.colors << ',' << l.model.Bottles.size() << ',' << l.shape.phase << ','
                << l.search.dfsNodes << ',' << l.search.solutionMoves << ',' << l.search.minMoves << ','
                << l.search.minMovesExact << ',' << l.candidatesDrawn << ',' << l.model.Seed << '\n';
    }
    Report(levels, seconds, jobs);
    return 0;
}
