// Solver over a whole level set, single thread, default weights.
//
//   bench_solver                     every level of the game's level set (built into
//                                    build/assets/levels.txt), else generated boards
//   bench_solver --generated         generated boards (3..12 colours, 2 empty bottles)
//   bench_solver --levels FILE       one board per line, each a JSON array of bottles
//   bench_solver --board FILE        one board given as JSON
// Boards are arrays of bottles, each bottom first, 0 for an empty slot.
// Prints median / 99th percentile / worst solve time, positions visited,
// solution lengths before and after the trims, peak memory, and the speed-up
// of the hashed visited set over the plain-list baseline on the boards small
// enough for the baseline to finish. Google Benchmark flags are accepted.

#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelSetCipher.h"
#include "gameplay/solver/SolverHelper.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"
#include "../tests/gameplay/solver/BoardGenerator.h"
#include "../tests/gameplay/solver/ListVisited.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace gameplay;

namespace {

std::vector<Grid> g_boards;
// The list baseline is quadratic in the positions visited; only boards whose
// hashed search enters at most this many positions are timed with it.
constexpr long long kBaselineNodeCap = 3000;

std::optional<Grid> ParseBoard(const nlohmann::json& j, std::string& error) {
    if (!j.is_array()) {
        error = "a board must be an array of bottles";
        return std::nullopt;
    }
    Grid g;
    for (const auto& bottle : j) {
        if (!bottle.is_array() || bottle.size() > 4) {
            error = "a bottle must be an array of at most 4 colour numbers";
            return std::nullopt;
        }
        LayerArray b{};
        for (size_t k = 0; k < bottle.size(); ++k) {
            if (!bottle[k].is_number_integer()) {
                error = "colour numbers must be integers";
                return std::nullopt;
            }
            b[k] = bottle[k].get<int>();
            if (b[k] < 0 || b[k] > kMaxPaletteColor) {
                error = "colours must lie in 0..12";
                return std::nullopt;
            }
        }
        g.push_back(b);
    }
    if (!SolverHelper::IsWellFormed(g)) {
        error = "no layer may sit above an empty slot";
        return std::nullopt;
    }
    return g;
}

bool LoadBoards(const std::string& path, bool single, std::vector<Grid>& out) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot open " << path << "\n";
        return false;
    }
    std::string line;
    int lineNo = 0;
    auto take = [&](const std::string& text) {
        const auto j = nlohmann::json::parse(text, nullptr, false);
        std::string error = "not valid JSON";
        std::optional<Grid> g;
        if (!j.is_discarded()) g = ParseBoard(j, error);
        if (!g) {
            std::cerr << path << ":" << lineNo << ": " << error << "\n";
            return false;
        }
        out.push_back(*g);
        return true;
    };
    if (single) {
        std::stringstream ss;
        ss << in.rdbuf();
        return take(ss.str());
    }
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        if (!take(line)) return false;
    }
    return true;
}

// Every level of the built level set, each from its start; empty when the set
// has not been built (or does not decipher).
std::vector<Grid> LevelSetBoards() {
    std::vector<Grid> boards;
    const std::filesystem::path file = std::filesystem::path(VIALMIX_BINARY_DIR) / "assets" / "levels.txt";
    auto settings = EncryptionSettings::Load(EncryptionSettings::DefaultFile());
    if (!settings || !std::filesystem::exists(file)) return boards;
    const LevelsDeserialization levels = LevelSetCipher::Open(file, *settings);
    for (int level = 1; level <= LevelsDeserialization::LAST_LEVEL; ++level) {
        LevelModel model;
        if (levels.ReadLevel(level, model) != LevelReadStatus::Ok) {
            std::fprintf(stderr, "level %d does not read from %s\n", level, file.c_str());
            return {};
        }
        Board board;
        for (const BottlesModel& bottle : model.Bottles) {
            auto layers = BottleFromLevelEntries(bottle.Colors);
            if (!layers) return {};
            board.push_back(*layers);
        }
        boards.push_back(SolverHelper::GridFromBoard(board));
    }
    std::printf("level set: %zu levels from %s\n", boards.size(), file.c_str());
    return boards;
}

std::vector<Grid> GeneratedBoards() {
    std::mt19937 rng(20240601);
    std::vector<Grid> boards;
    for (int colors = 3; colors <= 12; ++colors)
        for (int k = 0; k < 20; ++k) boards.push_back(testing::RandomBoard(rng, colors, 2));
    return boards;
}

struct Solve {
    double ms = 0;
    long long nodes = 0;
    SearchOutcome outcome{};
    size_t before = 0, after = 0;
    size_t visitedBytes = 0;
};

template <class Visited>
Solve SolveOne(const Grid& board, bool trim) {
    Heuristic heuristic;
    Visited visited;
    std::vector<Move> solution;
    Solve s;
    SearchOptions options;
    options.nodes = &s.nodes;
    const auto t0 = std::chrono::steady_clock::now();
    s.outcome = RunSearch(board, heuristic, visited, solution, options);
    s.before = solution.size();
    if (trim && s.outcome == SearchOutcome::Solved) TrimMoves(board, solution);
    s.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    s.after = solution.size();
    if constexpr (std::is_same_v<Visited, VisitedPositions>) s.visitedBytes = visited.ApproximateBytes();
    return s;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t idx = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[idx];
}

void PrintFigures() {
    std::vector<double> times;
    std::vector<Solve> solves;
    long long totalNodes = 0, maxNodes = 0;
    size_t sumBefore = 0, sumAfter = 0, solved = 0, maxVisitedBytes = 0;
    for (const Grid& b : g_boards) {
        Solve s = SolveOne<VisitedPositions>(b, true);
        times.push_back(s.ms);
        totalNodes += s.nodes;
        maxNodes = std::max(maxNodes, s.nodes);
        maxVisitedBytes = std::max(maxVisitedBytes, s.visitedBytes);
        if (s.outcome == SearchOutcome::Solved) {
            ++solved;
            sumBefore += s.before;
            sumAfter += s.after;
        }
        solves.push_back(s);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("boards: %zu (solved %zu, unsolvable %zu)\n", g_boards.size(), solved, g_boards.size() - solved);
    std::printf("solve time ms: median %.3f  p99 %.3f  worst %.3f\n", Percentile(times, 0.5),
                Percentile(times, 0.99), Percentile(times, 1.0));
    std::printf("positions visited: total %lld  mean %.1f  max %lld\n", totalNodes,
                static_cast<double>(totalNodes) / std::max<size_t>(1, g_boards.size()), maxNodes);
    if (solved)
        std::printf("solution length (solved boards): mean before trims %.2f  after trims %.2f\n",
                    static_cast<double>(sumBefore) / static_cast<double>(solved),
                    static_cast<double>(sumAfter) / static_cast<double>(solved));
    std::printf("peak memory: process max RSS %ld KiB; largest visited set ~%zu KiB\n", usage.ru_maxrss,
                maxVisitedBytes / 1024);

    double hashedMs = 0, listMs = 0;
    size_t compared = 0, mismatches = 0;
    for (size_t i = 0; i < g_boards.size(); ++i) {
        if (solves[i].nodes > kBaselineNodeCap) continue;
        const Solve h = SolveOne<VisitedPositions>(g_boards[i], false);
        const Solve l = SolveOne<testing::ListVisited>(g_boards[i], false);
        hashedMs += h.ms;
        listMs += l.ms;
        ++compared;
        if (h.nodes != l.nodes || h.outcome != l.outcome || h.before != l.before) ++mismatches;
    }
    std::printf("hashed vs list visited set on %zu boards (<= %lld positions): hashed %.1f ms, list %.1f ms, "
                "speed-up x%.1f, differing answers %zu\n",
                compared, kBaselineNodeCap, hashedMs, listMs, hashedMs > 0 ? listMs / hashedMs : 0.0, mismatches);
    std::fflush(stdout);
}

void BM_SolveLevelSet(benchmark::State& state) {
    for (auto _ : state)
        for (const Grid& b : g_boards) benchmark::DoNotOptimize(SolveOne<VisitedPositions>(b, true).after);
    state.counters["boards"] = static_cast<double>(g_boards.size());
}
BENCHMARK(BM_SolveLevelSet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--board" || arg == "--levels") && i + 1 < argc) {
            if (!LoadBoards(argv[++i], arg == "--board", g_boards)) return 1;
        } else if (arg == "--generated") {
            g_boards = GeneratedBoards();
        } else {
            std::cerr << "unknown argument " << arg
                      << "\nusage: bench_solver [--board FILE | --levels FILE | --generated]\n";
            return 2;
        }
    }
    if (g_boards.empty()) g_boards = LevelSetBoards();
    if (g_boards.empty()) g_boards = GeneratedBoards();
    PrintFigures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
