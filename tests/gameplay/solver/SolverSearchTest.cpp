#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"

#include "gameplay/solver/BoardGenerator.h"
#include "gameplay/solver/LevelSetGrids.h"
#include "gameplay/solver/ReferenceSearch.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace gameplay {
namespace {

using testing::ListVisited;
using testing::ReferenceOptions;
using testing::ReferenceSearch;
using testing::SortedKeyVisited;

std::vector<std::pair<int, int>> PlayOrder(const std::vector<Move>& reverse) {
    std::vector<std::pair<int, int>> out;
    for (auto it = reverse.rbegin(); it != reverse.rend(); ++it) out.emplace_back(it->Bottle1, it->Bottle2);
    return out;
}

std::vector<std::tuple<int, int, int>> Listed(const PriorityQueue<Move>& queue) {
    std::vector<std::tuple<int, int, int>> out;
    for (const Move& m : queue.GetDataAsList()) out.emplace_back(m.Bottle1, m.Bottle2, m.Priority);
    return out;
}

// Layers from the top that show the top colour.
int TopRunOf(const LayerArray& b) {
    const int top = SolverHelper::GetTopIndex(0, {b});
    int run = 0;
    for (int k = top; k >= 0 && b[k] == b[top]; --k) ++run;
    return run;
}

// Every colliding: all positions share one hash, so only the keys tell them apart.
struct CollidingHash {
    std::uint64_t operator()(BottleCode::Code) const { return 0; }
};
using CollidingVisited = BasicVisitedPositions<CollidingHash>;

// What a search gives a board: outcome, play order and positions entered.
struct Answer {
    SearchOutcome outcome{};
    std::vector<std::pair<int, int>> play;
    long long nodes = 0;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// One search of `board` by `search` (the fast one or the reference) with its
// options type and visited collection.
template <class Options, class Visited, class Search>
Answer Answered(Search search, const Grid& board, const Heuristic& h, const PriorityQueue<Move>* rootQueue) {
    Visited visited;
    std::vector<Move> solution;
    Answer a;
    Options options;
    options.nodes = &a.nodes;
    options.rootQueue = rootQueue;
    a.outcome = search(board, h, visited, solution, options);
    a.play = PlayOrder(solution);
    return a;
}

template <class Visited = VisitedPositions>
Answer Fast(const Grid& board, const Heuristic& h, const PriorityQueue<Move>* rootQueue = nullptr) {
    return Answered<SearchOptions, Visited>([](auto&... args) { return RunSearch(args...); }, board, h, rootQueue);
}

template <class Visited = SortedKeyVisited>
Answer Reference(const Grid& board, const Heuristic& h, const PriorityQueue<Move>* rootQueue = nullptr) {
    return Answered<ReferenceOptions, Visited>([](auto&... args) { return ReferenceSearch(args...); }, board, h,
                                               rootQueue);
}

TEST(SolverSearch, WorkedExample) {
    const Grid root = {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Heuristic h;
    const ColorScores scores = h.CalculateColorHeuristic(root);
    EXPECT_EQ(scores.Get(1), 24);
    EXPECT_EQ(scores.Get(2), 24);

    VisitedPositions empty;
    EXPECT_EQ(Listed(GetAvailableMoves(root, empty, h)),
              (std::vector<std::tuple<int, int, int>>{{0, 2, 96}, {0, 3, 96}, {1, 2, 96}, {1, 3, 96}}));

    // Third position of the path: after 0->2 and 0->3.
    Grid third = root;
    SolverHelper::SetMove(0, 2, third);
    SolverHelper::SetMove(0, 3, third);
    const ColorScores s3 = h.CalculateColorHeuristic(third);
    EXPECT_EQ(h.GetMovePriority(2, 0, third, s3), 18);
    EXPECT_EQ(h.GetMovePriority(0, 2, third, s3), 31);
    EXPECT_EQ(h.GetMovePriority(1, 3, third, s3), 89);
    auto queued = Listed(GetAvailableMoves(third, empty, h));
    std::sort(queued.begin(), queued.end());
    EXPECT_EQ(queued, (std::vector<std::tuple<int, int, int>>{{0, 2, 31}, {1, 3, 89}, {2, 0, 18}}));

    const std::vector<std::pair<int, int>> path = {{0, 2}, {0, 3}, {2, 0}, {0, 2}, {0, 3},
                                                   {1, 3}, {1, 2}, {1, 3}, {1, 2}};
    EXPECT_EQ(Reference(root, h), (Answer{SearchOutcome::Solved, path, 9}));
    VisitedPositions visited;
    std::vector<Move> solution;
    long long nodes = 0;
    SearchOptions options;
    options.nodes = &nodes;
    ASSERT_EQ(RunSearch(root, h, visited, solution, options), SearchOutcome::Solved);
    EXPECT_EQ(nodes, 9);
    EXPECT_EQ(visited.Size(), 9u);
    EXPECT_EQ(PlayOrder(solution), path);

    ASSERT_TRUE(TrimMoves(root, solution));
    EXPECT_EQ(PlayOrder(solution), (std::vector<std::pair<int, int>>{
                                       {0, 2}, {0, 3}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 3}, {1, 2}}));
    EXPECT_EQ(solution.back().Bottle1, 0);
    EXPECT_EQ(solution.back().Bottle2, 2);
}

TEST(Heuristic, ScoresAndPriorities) {
    Heuristic h;
    const Grid g1 = {{1, 2, 2, 0}, {2, 1, 1, 1}};
    const ColorScores s1 = h.CalculateColorHeuristic(g1);
    EXPECT_EQ(s1.Get(1), 15);
    EXPECT_EQ(s1.Get(2), 22);
    EXPECT_FALSE(s1.Has(0));

    const Grid g2 = {{2, 1, 0, 0}, {1, 0, 0, 0}};
    const ColorScores s2 = h.CalculateColorHeuristic(g2);
    EXPECT_EQ(s2.Get(2), 15);
    EXPECT_EQ(s2.Get(1), 7);
    EXPECT_EQ(h.GetMovePriority(0, 1, g2, s2), 7);

    // splitColor is added when the source's run (counted from slot 3) is
    // longer than the target's room; a run that exactly fits adds nothing.
    // The same pour with the weight zeroed shows exactly that weight.
    struct SplitCase {
        const char* name;
        Grid grid;
        int priority, splitAdded;
    };
    const std::vector<SplitCase> splits = {
        {"run of 3 into room 2", {{2, 1, 1, 1}, {1, 1, 0, 0}}, 60, 30},
        {"run of 3 into room 3: fits exactly", {{2, 1, 1, 1}, {1, 0, 0, 0}}, 33, 0},
    };
    HeuristicAdjustment noSplit = Heuristic::DEFAULT_ADJUSTMENT;
    noSplit.splitColor = 0;
    Heuristic h2;
    h2.SetValues(noSplit);
    for (const SplitCase& c : splits) {
        SCOPED_TRACE(c.name);
        const ColorScores s = h.CalculateColorHeuristic(c.grid);
        EXPECT_EQ(h.GetMovePriority(0, 1, c.grid, s), c.priority);
        EXPECT_EQ(h.GetMovePriority(0, 1, c.grid, s) - h2.GetMovePriority(0, 1, c.grid, s), c.splitAdded);
    }
}

// Every bottle over a small alphabet (two colours and the hidden layer), and
// every pair of them: the packed answers are the grid rules' answers.
TEST(BottleCode, AgreesWithTheGridRulesOnEveryBottle) {
    std::vector<LayerArray> bottles;
    const int alphabet[] = {1, 2, kHiddenColor};
    for (int count = 0; count <= kMaxColorsInBottle; ++count) {
        int combos = 1;
        for (int k = 0; k < count; ++k) combos *= 3;
        for (int c = 0; c < combos; ++c) {
            LayerArray b{};
            for (int k = 0, rest = c; k < count; ++k, rest /= 3) b[k] = alphabet[rest % 3];
            bottles.push_back(b);
        }
    }
    ASSERT_EQ(bottles.size(), 121u);
    for (const LayerArray& b : bottles) {
        SCOPED_TRACE(::testing::PrintToString(b));
        const Grid g = {b};
        const BottleCode::Code c = BottleCode::Encode(b);
        EXPECT_EQ(BottleCode::Decode(c), b);
        EXPECT_EQ(BottleCode::Count(c), SolverHelper::GetTopIndex(0, g) + 1);
        EXPECT_EQ(BottleCode::ColorOf(BottleCode::Top(c)), SolverHelper::GetTopColor(0, g));
        EXPECT_EQ(BottleCode::TopRun(c), TopRunOf(b));
        EXPECT_EQ(BottleCode::IsFilled(c), SolverHelper::IsBottleFilled(0, g));
    }
    for (const LayerArray& s : bottles)
        for (const LayerArray& t : bottles) {
            Grid g = {s, t};
            if (s[0] == kEmptyColor || SolverHelper::GetTopIndex(1, g) == kMaxColorsInBottle - 1) continue;
            SolverHelper::SetMove(0, 1, g);
            const BottleCode::Poured p = BottleCode::Pour(BottleCode::Encode(s), BottleCode::Encode(t));
            EXPECT_EQ(BottleCode::Decode(p.source), g[0]);
            EXPECT_EQ(BottleCode::Decode(p.target), g[1]);
        }
}

// A random walk of pours from random boards (some layers hidden), under
// random weights: after every pour the position updated in place reads as a
// position built afresh from the grid, and its priorities are the plain
// heuristic's for every pair of bottles, whether the pour is valid or not.
TEST(PackedPosition, FollowsPoursAsTheGridDoes) {
    std::mt19937 rng(99);
    for (int round = 0; round < 60; ++round) {
        HeuristicAdjustment w = Heuristic::DEFAULT_ADJUSTMENT;
        if (round % 2) {
            w.hasSameColor = static_cast<int>(rng() % 20);
            w.hasOtherColor = static_cast<int>(rng() % 40);
            w.splitColor = static_cast<int>(rng() % 60);
            w.firstBottleEmptiness = static_cast<int>(rng() % 20);
            for (int& p : w.positionPriority) p = static_cast<int>(rng() % 50) - 10;
        }
        Heuristic h;
        h.SetValues(w);
        Grid grid = testing::RandomBoard(rng, 3 + round % 10, 2);
        for (auto& b : grid)
            for (int k = 0; k + 1 < kMaxColorsInBottle; ++k)
                if (b[k + 1] != kEmptyColor && rng() % 5 == 0) b[k] = kHiddenColor;
        const int n = static_cast<int>(grid.size());
        PackedPosition p(grid, w);
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(::testing::Message() << "round " << round << " step " << step);
            ASSERT_EQ(p.IsCompleted(), SolverHelper::IsCompleted(grid));
            for (int b = 0; b < n; ++b) {
                SCOPED_TRACE(::testing::Message() << "bottle " << b);
                const int top = SolverHelper::GetTopIndex(b, grid);
                const int topColor = SolverHelper::GetTopColor(b, grid);
                const bool empty = SolverHelper::IsEmptyBottle(b, grid);
                ASSERT_EQ(BottleCode::Decode(p.CodeOf(b)), grid[b]);
                ASSERT_EQ(p.Count(b), top + 1);
                ASSERT_EQ(BottleCode::ColorOf(p.Top(b)), topColor);
                ASSERT_EQ(p.TopRun(b), TopRunOf(grid[b]));
                const auto bit = [&](PackedPosition::Mask m) { return ((m >> b) & 1) != 0; };
                ASSERT_EQ(bit(p.Empty()), empty);
                ASSERT_EQ(bit(p.WithRoom()), top < kMaxColorsInBottle - 1);
                ASSERT_EQ(bit(p.CanPour()), !empty && !SolverHelper::IsBottleFilled(b, grid));
                ASSERT_EQ(bit(p.OneColor()), SolverHelper::CountDifferentColors(b, grid) == 1);
                for (int nibble = 0; nibble < 16; ++nibble)
                    ASSERT_EQ(bit(p.TopIs(nibble)), !empty && nibble == BottleCode::NibbleOf(topColor));
            }
            const ColorScores scores = h.CalculateColorHeuristic(grid);
            std::vector<std::pair<int, int>> pours;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    // The search never asks the priority of a pour from an empty bottle.
                    if (i == j || grid[i][0] == kEmptyColor) continue;
                    ASSERT_EQ(p.SourceScore(i, w) + p.SplitTerm(i, j, w) + p.TargetTerm(j, w),
                              h.GetMovePriority(i, j, grid, scores))
                        << i << "->" << j;
                    const int sourceTop = SolverHelper::GetTopColor(i, grid);
                    const int targetTop = SolverHelper::GetTopColor(j, grid);
                    if (SolverHelper::GetTopIndex(j, grid) < kMaxColorsInBottle - 1 &&
                        (targetTop == kEmptyColor || targetTop == sourceTop))
                        pours.emplace_back(i, j);
                }
            if (pours.empty()) break;
            const auto [i, j] = pours[rng() % pours.size()];
            ASSERT_EQ(p.Poured(i, j).source, BottleCode::Pour(p.CodeOf(i), p.CodeOf(j)).source);
            ASSERT_EQ(p.Poured(i, j).target, BottleCode::Pour(p.CodeOf(i), p.CodeOf(j)).target);
            p.Pour(i, j, p.Poured(i, j), w);
            SolverHelper::SetMove(i, j, grid);
        }
    }
}

// Does a table holding `a` also hold `b`? Asked of the grid forms and of the
// packed form with a key built by replacing bottles one at a time.
template <class Visited>
bool HoldsAfterAdding(const Grid& a, const Grid& b) {
    Visited visited;
    visited.Add(a);
    const PositionKey key = PositionKey::FromGrid(a);
    EXPECT_FALSE(visited.Insert(key, Visited::HashOf(key.CodesInOrder().data(), key.Size())))
        << "a second insert of the same position";
    return visited.Contains(b);
}

TEST(VisitedPositions, TellsPositionsApartExactly) {
    struct Case {
        const char* name;
        Grid a, b;
        bool same;
    };
    const std::vector<Case> cases = {
        {"the same grid", {{1, 2, 0, 0}, {2, 1, 1, 0}, {0, 0, 0, 0}}, {{1, 2, 0, 0}, {2, 1, 1, 0}, {0, 0, 0, 0}}, true},
        {"two bottles swapped", {{1, 2, 0, 0}, {2, 1, 1, 0}, {0, 0, 0, 0}}, {{2, 1, 1, 0}, {1, 2, 0, 0}, {0, 0, 0, 0}}, true},
        {"bottles rotated, an empty one first", {{1, 2, 0, 0}, {2, 1, 1, 0}, {0, 0, 0, 0}},
         {{0, 0, 0, 0}, {1, 2, 0, 0}, {2, 1, 1, 0}}, true},
        {"fourteen bottles reversed",
         {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {1, 1, 0, 0}, {2, 0, 0, 0}, {3, 3, 3, 0}, {4, 4, 4, 4},
          {5, 5, 0, 0}, {6, 7, 0, 0}, {8, 9, 10, 0}, {11, 12, 1, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {-1, 3, 0, 0}},
         {{-1, 3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {11, 12, 1, 2}, {8, 9, 10, 0}, {6, 7, 0, 0}, {5, 5, 0, 0},
          {4, 4, 4, 4}, {3, 3, 3, 0}, {2, 0, 0, 0}, {1, 1, 0, 0}, {9, 10, 11, 12}, {5, 6, 7, 8}, {1, 2, 3, 4}},
         true},
        {"one layer of another colour", {{1, 2, 0, 0}, {2, 1, 1, 0}}, {{1, 2, 0, 0}, {2, 1, 2, 0}}, false},
        {"one layer more", {{1, 2, 0, 0}, {2, 1, 1, 0}}, {{1, 2, 0, 0}, {2, 1, 1, 1}}, false},
        {"one layer moved to another bottle", {{1, 2, 0, 0}, {2, 1, 1, 0}}, {{1, 2, 1, 0}, {2, 1, 0, 0}}, false},
        {"the same layers in another order", {{1, 2, 0, 0}, {2, 1, 0, 0}}, {{2, 1, 0, 0}, {2, 1, 0, 0}}, false},
        {"a hidden layer instead of its colour", {{1, 2, 0, 0}, {2, 1, 1, 0}}, {{-1, 2, 0, 0}, {2, 1, 1, 0}}, false},
        {"an empty bottle more", {{1, 2, 0, 0}, {2, 1, 1, 0}}, {{1, 2, 0, 0}, {2, 1, 1, 0}, {0, 0, 0, 0}}, false},
        {"one bottle matched twice", {{1, 2, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}}, {{1, 2, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 0}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SolverHelper::IsSamePosition(c.a, c.b), c.same) << "the rule itself";
        EXPECT_EQ(HoldsAfterAdding<VisitedPositions>(c.a, c.b), c.same);
        EXPECT_EQ(HoldsAfterAdding<CollidingVisited>(c.a, c.b), c.same);
        EXPECT_EQ(PositionKey::FromGrid(c.a) == PositionKey::FromGrid(c.b), c.same);
        EXPECT_EQ(PositionKey::FromGrid(c.b) == PositionKey::FromGrid(c.a), c.same);
        // The key a search builds by setting the changed bottles.
        if (c.a.size() == c.b.size()) {
            PositionKey key = PositionKey::FromGrid(c.a);
            for (size_t i = 0; i < c.a.size(); ++i) key.Set(static_cast<int>(i), BottleCode::Encode(c.b[i]));
            EXPECT_EQ(key.CodesInOrder(), PositionKey::FromGrid(c.b).CodesInOrder());
        }
    }

    // Many positions, every hash the same: each is told apart from the others
    // by its key alone, as the sorted-key reference tells them apart.
    std::mt19937 rng(5);
    CollidingVisited colliding;
    VisitedPositions mixed;
    SortedKeyVisited reference;
    for (int k = 0; k < 600; ++k) {
        Grid g = testing::RandomBoard(rng, 3, 1);
        for (int step = 0; step < 3; ++step) {
            const int from = static_cast<int>(rng() % g.size()), to = static_cast<int>(rng() % g.size());
            if (from != to && g[from][0] != kEmptyColor && SolverHelper::GetTopIndex(to, g) < kMaxColorsInBottle - 1)
                SolverHelper::SetMove(from, to, g);
        }
        const bool known = reference.Contains(g);
        ASSERT_EQ(colliding.Contains(g), known) << k;
        ASSERT_EQ(mixed.Contains(g), known) << k;
        reference.Add(g);
        colliding.Add(g);
        mixed.Add(g);
    }
    EXPECT_EQ(colliding.Size(), reference.Size());
    EXPECT_EQ(mixed.Size(), reference.Size());
    EXPECT_LT(reference.Size(), 600u) << "the sample must repeat positions to test anything";
}

TEST(SolverSearch, GridRulesTable) {
    struct Case {
        const char* name;
        Grid grid;
        SearchOutcome outcome;
        size_t length;  // solution length when solved
    };
    const std::vector<Case> cases = {
        {"one colour into an empty bottle is never tried", {{1, 1, 0, 0}, {0, 0, 0, 0}}, SearchOutcome::Unsolvable, 0},
        {"a completed grid has no move", {{1, 1, 1, 1}, {0, 0, 0, 0}}, SearchOutcome::Unsolvable, 0},
        {"one pour from completion", {{1, 1, 1, 0}, {2, 2, 2, 2}, {1, 0, 0, 0}}, SearchOutcome::Solved, 1},
        {"no legal pour", {{1, 2, 1, 2}, {2, 1, 2, 1}}, SearchOutcome::Unsolvable, 0},
        // The only pour gathers four hidden layers, which is not a finished bottle.
        {"four hidden layers are never finished", {{-1, -1, -1, 0}, {-1, 0, 0, 0}}, SearchOutcome::Unsolvable, 0},
        {"a layer above an empty slot is refused", {{0, 0, 1, 1}, {1, 1, 0, 0}}, SearchOutcome::Unsolvable, 0},
    };
    Heuristic h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VisitedPositions visited;
        std::vector<Move> solution;
        EXPECT_EQ(RunSearch(c.grid, h, visited, solution), c.outcome);
        EXPECT_EQ(solution.size(), c.length);
    }

    EXPECT_FALSE(SolverHelper::IsCompleted({{-1, -1, -1, -1}, {0, 0, 0, 0}}));
    EXPECT_TRUE(SolverHelper::IsCompleted({{3, 3, 3, 3}, {0, 0, 0, 0}}));

    Grid g = {{1, 1, 0, 0}, {2, 1, 0, 0}};
    VisitedPositions none;
    const auto moves = GetAvailableMoves(g, none, h).GetDataAsList();
    ASSERT_EQ(moves.size(), 2u);
    Grid a = g;
    SolverHelper::SetMove(0, 1, a);
    EXPECT_EQ(a, (Grid{{0, 0, 0, 0}, {2, 1, 1, 1}}));
    Grid b = g;
    SolverHelper::SetMove(1, 0, b);
    EXPECT_EQ(b, (Grid{{1, 1, 1, 0}, {2, 0, 0, 0}}));
    Grid run3 = {{2, 1, 1, 1}, {3, 3, 1, 0}, {0, 0, 0, 0}};
    SolverHelper::SetMove(0, 1, run3);
    EXPECT_EQ(run3[0], (LayerArray{2, 1, 1, 0}));
    EXPECT_EQ(run3[1], (LayerArray{3, 3, 1, 1}));
}

TEST(SolverSearch, TrimsTable) {
    const int A = 0, B = 1, C = 2, D = 3, E = 4;
    struct Case {
        // The merge column is the merge pass applied after the reversed pass.
        std::vector<std::pair<int, int>> play, reversedTrim, mergedTrim;
    };
    const std::vector<Case> cases = {
        {{{A, B}, {C, D}, {B, A}}, {{C, D}, {B, A}}, {{C, D}, {B, A}}},
        {{{A, B}, {A, C}, {B, A}}, {{A, B}, {A, C}, {B, A}}, {{A, B}, {A, C}, {B, A}}},
        {{{A, B}, {C, D}, {B, E}}, {{A, B}, {C, D}, {B, E}}, {{A, E}, {C, D}}},
        {{{A, B}, {B, C}}, {{A, B}, {B, C}}, {{A, C}}},
        {{{A, B}, {E, A}, {B, C}}, {{A, B}, {E, A}, {B, C}}, {{A, B}, {E, A}, {B, C}}},
    };
    auto toReverse = [](const std::vector<std::pair<int, int>>& play) {
        std::vector<Move> out;
        for (auto it = play.rbegin(); it != play.rend(); ++it) out.emplace_back(it->first, it->second);
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.play));
        std::vector<Move> r = toReverse(c.play);
        TrimReversedMoves(r);
        EXPECT_EQ(PlayOrder(r), c.reversedTrim);
        std::vector<Move> m = r;
        TrimUselessMoves(m);
        EXPECT_EQ(PlayOrder(m), c.mergedTrim);
    }
    // A trim that no longer replays is dropped: merging 0->1, 1->2 into 0->2
    // moves one layer instead of two and leaves the board unsolved.
    const Grid start = {{1, 1, 1, 2}, {2, 0, 0, 0}, {2, 2, 0, 0}, {1, 0, 0, 0}};
    std::vector<Move> sol = {Move(3, 0), Move(1, 2), Move(0, 1)};  // play 0->1, 1->2, 3->0
    ASSERT_TRUE(SolverHelper::ReplaysToSolved(start, sol));
    EXPECT_FALSE(TrimMoves(start, sol));
    EXPECT_EQ(sol.size(), 3u);
}

// The solution check replays a solution by the pour rule. A pour from a
// bottle into itself is never a pour, whatever it would leave behind (the
// merge trim can make one out of A->B, B->C, C->A).
TEST(SolverSearch, SolutionCheckTable) {
    const Grid start = {{1, 1, 1, 0}, {2, 2, 2, 2}, {1, 0, 0, 0}};
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> play;
        bool solves;
    };
    const std::vector<Case> cases = {
        {"the one pour that finishes", {{2, 0}}, true},
        {"a pour into itself first", {{2, 2}, {2, 0}}, false},
        {"a pour into a full bottle", {{2, 1}, {2, 0}}, false},
        {"a pour from an empty bottle", {{2, 0}, {2, 0}}, false},
        {"a bottle outside the board", {{3, 0}}, false},
        {"stops short of finished", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Move> reversePlayOrder;
        for (auto it = c.play.rbegin(); it != c.play.rend(); ++it) reversePlayOrder.emplace_back(it->first, it->second);
        EXPECT_EQ(SolverHelper::ReplaysToSolved(start, reversePlayOrder), c.solves);
    }
}

TEST(PriorityQueue, SiftRulesKeepInsertionOrderOfTies) {
    PriorityQueue<Move> q;
    const std::vector<int> priorities = {5, 3, 5, 1, 3, 9, 1, 0, 5};
    for (size_t i = 0; i < priorities.size(); ++i) {
        q.Enqueue(Move(static_cast<int>(i), 0, priorities[i]));
        ASSERT_TRUE(q.IsConsistent());
    }
    std::vector<int> out;
    while (!q.Empty()) {
        out.push_back(q.Dequeue().Priority);
        ASSERT_TRUE(q.IsConsistent());
    }
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
    // Equal priorities: the root is not displaced by an equal newcomer.
    PriorityQueue<Move> ties;
    for (int i = 0; i < 4; ++i) ties.Enqueue(Move(i, 0, 7));
    EXPECT_EQ(ties.Dequeue().Bottle1, 0);
    EXPECT_EQ(ties.Dequeue().Bottle1, 3);  // the last element moved to the root stays there
}

TEST(HeuristicAdjustment, OrderingMinAndJson) {
    auto w = [](float moves, float duration) {
        HeuristicAdjustment a = Heuristic::DEFAULT_ADJUSTMENT;
        a.moves = moves;
        a.duration = duration;
        return a;
    };
    EXPECT_TRUE(w(10.0f, 1).ComparesBelow(w(10.05f, 2)));
    EXPECT_FALSE(w(10.05f, 2).ComparesBelow(w(10.0f, 1)));
    EXPECT_TRUE(w(10.0f, 5).ComparesBelow(w(10.2f, 1)));
    EXPECT_FALSE(w(10.0f, 2).ComparesBelow(w(10.05f, 1)));
    EXPECT_FALSE(w(10.05f, 1).ComparesBelow(w(10.0f, 2)));

    HeuristicAdjustmentSet set;
    EXPECT_FALSE(set.Min());
    set.Add(w(12, 1));
    set.Add(w(10.2f, 1));
    set.Add(w(10.0f, 5));
    EXPECT_EQ(set.Min()->moves, 10.0f);
    // A cycle: neither compares below the other; least moves wins.
    HeuristicAdjustmentSet cycle;
    cycle.Add(w(10.05f, 1));
    cycle.Add(w(10.0f, 2));
    EXPECT_EQ(cycle.Min()->moves, 10.0f);

    set.Add(w(12, 1));  // duplicates are kept
    auto back = HeuristicAdjustmentSet::FromJson(set.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Items(), set.Items());

    for (const char* bad : {"{", "{}", "[1]", R"([{"moves":1}])",
                            R"([{"moves":1,"duration":1,"hasSameColor":3,"hasOtherColor":15,"splitColor":30,"firstBottleEmptiness":6,"positionPriority":[1,2]}])"}) {
        std::string error;
        EXPECT_FALSE(HeuristicAdjustmentSet::FromJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// Small random boards: the fast search, the reference over the plain list
// and the reference over sorted keys give the same answer; the fast search
// with every hash colliding too; every solution replays, trimmed or not.
TEST(SolverSearch, SmallBoardsMatchTheReference) {
    std::mt19937 rng(12345);
    Heuristic h;
    int solved = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(::testing::Message() << "board " << i);
        const Grid board = testing::RandomBoard(rng, 3 + i % 3);
        const Answer fast = Fast(board, h);
        ASSERT_EQ(fast, Reference<ListVisited>(board, h));
        ASSERT_EQ(fast, Reference(board, h));
        if (i % 10 == 0) {
            ASSERT_EQ(Fast<CollidingVisited>(board, h), fast);
        }
        if (fast.outcome != SearchOutcome::Solved) continue;
        ++solved;
        VisitedPositions visited;
        std::vector<Move> a;
        RunSearch(board, h, visited, a);
        ASSERT_TRUE(SolverHelper::ReplaysToSolved(board, a));
        TrimMoves(board, a);
        ASSERT_TRUE(SolverHelper::ReplaysToSolved(board, a));
    }
    EXPECT_GT(solved, 200);
}

// Generated boards of 3 to 12 colours, some with hidden layers and under
// tuned weights, and the search restricted to each bottle of the small ones:
// the same solution pour by pour and the same count of positions.
TEST(SolverSearch, GeneratedBoardsMatchTheReference) {
    std::mt19937 rng(2024);
    HeuristicAdjustment tuned{0, 0, 5, 11, 22, 4, {12, 9, 3, 1}};
    for (int i = 0; i < 300; ++i) {
        const int colors = 3 + i % 10;
        SCOPED_TRACE(::testing::Message() << "board " << i << ", " << colors << " colours");
        Grid board = testing::RandomBoard(rng, colors, 2);
        // A hidden layer can never be part of a finished bottle, so such a
        // board is searched to exhaustion: kept to the smallest boards.
        if (colors == 3 && i % 20 == 0) board[0][0] = kHiddenColor;
        Heuristic h;
        if (i % 3 == 1) h.SetValues(tuned);
        VisitedPositions none;
        SortedKeyVisited noneYet;
        ASSERT_EQ(Listed(GetAvailableMoves(board, none, h)), Listed(testing::ReferenceMoves(board, noneYet, h)));
        ASSERT_EQ(Fast(board, h), Reference(board, h));
        if (colors > 5) continue;
        for (int from = 0; from < static_cast<int>(board.size()); ++from) {
            std::vector<Move> data = GetAvailableMoves(board, none, h).GetDataAsList();
            std::erase_if(data, [&](const Move& m) { return m.Bottle1 != from; });
            const PriorityQueue<Move> root(data);
            ASSERT_EQ(Fast(board, h, &root), Reference(board, h, &root)) << "from bottle " << from;
        }
    }
}

TEST(SolverSearch, EveryLevelOfTheBuiltSetMatchesTheReference) {
    const std::vector<Grid> levels = testing::BuiltLevelSetGrids();
    if (levels.empty()) GTEST_SKIP() << "no built level set at " << testing::BuiltLevelSetFile();
    Heuristic h;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Answer fast = Fast(levels[i], h);
        ASSERT_EQ(fast, Reference(levels[i], h)) << "level " << i + 1;
        ASSERT_EQ(fast.outcome, SearchOutcome::Solved) << "level " << i + 1;
    }
}

}  // namespace
}  // namespace gameplay
