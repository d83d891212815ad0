// Solver over a whole level set, single thread, default weights.
//
//   bench_solver                     every level of the game's level set (built into
//                                    build/assets/levels.txt), else generated boards
//   bench_solver --generated         generated boards (3..12 colours, 2 empty bottles)
//   bench_solver --levels FILE       one board per line, each a JSON array of bottles
//   bench_solver --board FILE        one board given as JSON
// Boards are arrays of bottles, each bottom first, 0 for an empty slot.
// Prints, for the chosen boards and then for generated 12-colour boards:
// median / 99th percentile / worst solve time (thread CPU time), positions entered, the mean
// cost of one position and positions per second, solution lengths before and
// after the trims, and the same boards searched by the plain reference search
// kept in the tests (its cost per position, the speed-up, and how many
// answers differ: there must be none). Then, on positions along the
// solutions of the 14-bottle boards, the work done between the player's
// moves: the stuck check (every valid pour listed), the idle hint's bounded
// solve on the main thread and the inversion tutorial's activation (a short
// proof per invertible bottle until one is solvable), each with median, p99
// and worst against its goal. Peak memory last. Google Benchmark flags are
// accepted.

#include "gameplay/bottle/BottleRules.h"
#include "gameplay/solver/LevelSolver.h"
#include "gameplay/solver/SolverHelper.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"
#include "../tests/gameplay/solver/BoardGenerator.h"
#include "../tests/gameplay/solver/LevelSetGrids.h"
#include "../tests/gameplay/solver/ReferenceSearch.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace gameplay;

namespace {

std::vector<Grid> g_boards;
std::vector<Grid> g_twelveColours;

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

std::vector<Grid> LevelSetBoards() {
    std::vector<Grid> boards = testing::BuiltLevelSetGrids();
    if (!boards.empty())
        std::printf("level set: %zu levels from %s\n", boards.size(), testing::BuiltLevelSetFile().c_str());
    return boards;
}

std::vector<Grid> GeneratedBoards() {
    std::mt19937 rng(20240601);
    std::vector<Grid> boards;
    for (int colors = 3; colors <= 12; ++colors)
        for (int k = 0; k < 20; ++k) boards.push_back(testing::RandomBoard(rng, colors, 2));
    return boards;
}

// The 12-colour boards of the level set's hardest stretch: 14 bottles, two empty.
std::vector<Grid> TwelveColourBoards() {
    std::mt19937 rng(20240612);
    std::vector<Grid> boards;
    for (int k = 0; k < 200; ++k) boards.push_back(testing::RandomBoard(rng, 12, 2));
    return boards;
}

// Times are the thread's CPU time: on a busy machine the wall clock would
// also count the time other programs had the core.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
double MsSince(double t0) { return ThreadMs() - t0; }

struct Solve {
    double searchMs = 0;  // the search alone
    double ms = 0;        // search and trims
    long long nodes = 0;
    SearchOutcome outcome{};
    std::vector<Move> solution;  // as found, before the trims
    size_t after = 0;
    size_t visitedBytes = 0;
};

Solve SolveOne(const Grid& board) {
    Heuristic heuristic;
    VisitedPositions visited;
    Solve s;
    SearchOptions options;
    options.nodes = &s.nodes;
    const double t0 = ThreadMs();
    s.outcome = RunSearch(board, heuristic, visited, s.solution, options);
    s.searchMs = MsSince(t0);
    std::vector<Move> trimmed = s.solution;
    if (s.outcome == SearchOutcome::Solved) TrimMoves(board, trimmed);
    s.ms = MsSince(t0);
    s.after = trimmed.size();
    s.visitedBytes = visited.ApproximateBytes();
    return s;
}

Solve ReferenceOne(const Grid& board) {
    Heuristic heuristic;
    testing::SortedKeyVisited visited;
    Solve s;
    testing::ReferenceOptions options;
    options.nodes = &s.nodes;
    const double t0 = ThreadMs();
    s.outcome = testing::ReferenceSearch(board, heuristic, visited, s.solution, options);
    s.searchMs = s.ms = MsSince(t0);
    return s;
}

bool SameAnswer(const Solve& a, const Solve& b) {
    if (a.outcome != b.outcome || a.nodes != b.nodes || a.solution.size() != b.solution.size()) return false;
    for (size_t k = 0; k < a.solution.size(); ++k)
        if (!a.solution[k].SamePour(b.solution[k])) return false;
    return true;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t idx = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[idx];
}

size_t g_maxVisitedBytes = 0;

void PrintFigures(const char* title, const std::vector<Grid>& boards) {
    std::vector<double> times;
    std::vector<Solve> solves;
    long long totalNodes = 0, maxNodes = 0;
    double searchMs = 0;
    size_t sumBefore = 0, sumAfter = 0, solved = 0;
    for (const Grid& b : boards) {
        Solve s = SolveOne(b);
        times.push_back(s.ms);
        searchMs += s.searchMs;
        totalNodes += s.nodes;
        maxNodes = std::max(maxNodes, s.nodes);
        g_maxVisitedBytes = std::max(g_maxVisitedBytes, s.visitedBytes);
        if (s.outcome == SearchOutcome::Solved) {
            ++solved;
            sumBefore += s.solution.size();
            sumAfter += s.after;
        }
        solves.push_back(std::move(s));
    }
    const double nodes = static_cast<double>(std::max(1LL, totalNodes));
    std::printf("== %s: %zu boards (solved %zu, unsolvable %zu)\n", title, boards.size(), solved,
                boards.size() - solved);
    std::printf("solve time ms: median %.3f  p99 %.3f  worst %.3f\n", Percentile(times, 0.5),
                Percentile(times, 0.99), Percentile(times, 1.0));
    std::printf("positions entered: total %lld  mean %.1f  max %lld\n", totalNodes,
                static_cast<double>(totalNodes) / static_cast<double>(std::max<size_t>(1, boards.size())), maxNodes);
    std::printf("cost per position: %.3f us  (%.2f million positions per second)\n", searchMs * 1000.0 / nodes,
                nodes / (searchMs * 1000.0));
    if (solved)
        std::printf("solution length (solved boards): mean before trims %.2f  after trims %.2f\n",
                    static_cast<double>(sumBefore) / static_cast<double>(solved),
                    static_cast<double>(sumAfter) / static_cast<double>(solved));

    double referenceMs = 0;
    size_t differing = 0;
    for (size_t i = 0; i < boards.size(); ++i) {
        const Solve r = ReferenceOne(boards[i]);
        referenceMs += r.searchMs;
        if (!SameAnswer(solves[i], r)) ++differing;
    }
    std::printf("reference search: %.3f us per position, %.1f ms in all; speed-up x%.1f; differing answers %zu\n",
                referenceMs * 1000.0 / nodes, referenceMs, searchMs > 0 ? referenceMs / searchMs : 0.0, differing);
    std::fflush(stdout);
}

// Positions along the found solutions of the boards with `bottles` bottles,
// at most `limit`, spread evenly.
std::vector<Grid> PositionsAlongSolutions(const std::vector<Grid>& boards, size_t bottles, size_t limit) {
    std::vector<Grid> all;
    for (const Grid& b : boards) {
        if (b.size() != bottles) continue;
        const Solve s = SolveOne(b);
        if (s.outcome != SearchOutcome::Solved) continue;
        Grid g = b;
        for (auto it = s.solution.rbegin(); it != s.solution.rend(); ++it) {
            all.push_back(g);
            SolverHelper::SetMove(it->Bottle1, it->Bottle2, g);
        }
    }
    if (all.size() <= limit) return all;
    std::vector<Grid> picked;
    for (size_t k = 0; k < limit; ++k) picked.push_back(all[k * all.size() / limit]);
    return picked;
}

template <class F>
std::vector<double> TimeEach(const std::vector<Grid>& positions, F&& f) {
    std::vector<double> us;
    for (const Grid& g : positions) {
        const auto t0 = std::chrono::steady_clock::now();
        f(g);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    return us;
}

void PrintRow(const char* what, const std::vector<double>& us, double goalUs) {
    const double p99 = Percentile(us, 0.99);
    std::printf("%-30s median %9.1f us  p99 %9.1f us  worst %9.1f us  goal p99 < %.0f us: %s\n", what,
                Percentile(us, 0.5), p99, Percentile(us, 1.0), goalUs, p99 < goalUs ? "met" : "MISSED");
}

void PrintGuidanceFigures(const std::vector<Grid>& boards) {
    const std::vector<Grid> positions = PositionsAlongSolutions(boards, 14, 400);
    std::printf("== between moves: %zu positions along the solutions of 14-bottle boards\n", positions.size());
    if (positions.empty()) return;
    Grid live;
    LevelSolver::Hooks hooks;
    hooks.constructLiveGrid = [&live] { return live; };
    LevelSolver solver(nullptr, hooks);
    const Heuristic heuristic;
    PrintRow("stuck check", TimeEach(positions, [&](const Grid& g) {
                 live = g;
                 benchmark::DoNotOptimize(solver.GetCurrentGridAvailableMoves().Count());
             }), 50.0);
    PrintRow("idle-hint solve (0.1 s budget)", TimeEach(positions, [&](const Grid& g) {
                 live = g;
                 benchmark::DoNotOptimize(solver.SolveIdleHint(-1, 0.1f));
             }), 5000.0);
    PrintRow("inversion tutorial activation", TimeEach(positions, [&](const Grid& g) {
                 for (size_t i = 0; i < g.size(); ++i) {
                     if (!CanInvert(BottleLayers::FromColors(g[i]))) continue;
                     Grid inverted = g;
                     InvertColors(inverted[i]);
                     if (solver.IsSolvableGrid(inverted, 0.05f) == Solvability::Solvable) break;
                 }
             }), 16000.0);
    std::fflush(stdout);
}

void PrintMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: process max RSS %ld KiB; largest visited set ~%zu KiB\n", usage.ru_maxrss,
                g_maxVisitedBytes / 1024);
    std::fflush(stdout);
}

void SolveAll(benchmark::State& state, const std::vector<Grid>& boards) {
    long long nodes = 0;
    for (auto _ : state)
        for (const Grid& b : boards) {
            const Solve s = SolveOne(b);
            nodes += s.nodes;
            benchmark::DoNotOptimize(s.after);
        }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["positions/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
void BM_SolveLevelSet(benchmark::State& state) { SolveAll(state, g_boards); }
BENCHMARK(BM_SolveLevelSet)->Unit(benchmark::kMillisecond);
void BM_SolveTwelveColourBoards(benchmark::State& state) { SolveAll(state, g_twelveColours); }
BENCHMARK(BM_SolveTwelveColourBoards)->Unit(benchmark::kMillisecond);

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
    g_twelveColours = TwelveColourBoards();
    PrintFigures("boards", g_boards);
    PrintFigures("generated 12-colour boards", g_twelveColours);
    PrintGuidanceFigures(g_boards);
    PrintMemory();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
