/*
 * Checks the bottle solver against boards small enough to follow by hand, from colour scores and
 * pour priorities up to whole searches. A grid holds four layers per bottle with slot 3 at the
 * mouth, 0 for an empty slot and -1 for a hidden layer. GetAvailableMoves ranks the legal pours,
 * RunSearch takes the lowest priority first and hands back the pours last one first, and TrimMoves
 * shortens that list while SolverHelper replays it. The tables cover each stage alone; the last
 * test runs the stages together on random boards with two kinds of visited set.
 */
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"
#include "gameplay/solver/ListVisited.h"

#include "gameplay/solver/BoardGenerator.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace gameplay {
namespace {

// Solutions are stored with the last pour in front, so this walks the vector backwards to give the
// pours in the order they are played. Priority is dropped, which lets the tests compare bottle
// pairs alone.
std::vector<std::pair<int, int>> PlayOrder(const std::vector<Move>& reverse) {
    std::vector<std::pair<int, int>> out;
    for (auto it = reverse.rbegin(); it != reverse.rend(); ++it) out.emplace_back(it->Bottle1, it->Bottle2);
    return out;
}

TEST(SolverSearch, WorkedExample) {
    const Grid root = {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Heuristic h;
    const ColorScores scores = h.CalculateColorHeuristic(root);
    EXPECT_EQ(scores.Get(1), 24);
    EXPECT_EQ(scores.Get(2), 24);

    // With nothing visited yet no pour is filtered out. Bottles 0 and 1 are full, so the legal
    // targets are just the empty bottles 2 and 3, which makes two sources times two targets.
    VisitedPositions empty;
    PriorityQueue<Move> rootQueue = GetAvailableMoves(root, empty, h);
    std::vector<std::pair<int, int>> listed;
    for (const Move& m : rootQueue.GetDataAsList()) {
        listed.emplace_back(m.Bottle1, m.Bottle2);
        EXPECT_EQ(m.Priority, 96);
    }
    // The four priorities tie, so this also fixes the order of listing: by source first, then by
    // target. The search result further down depends on how such ties are resolved.
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 2}, {1, 3}}));

    // Third position of the path: after 0->2 and 0->3.
    Grid third = root;
    // SetMove changes the grid it is given. The first pour takes the 2 off bottle 0 and the second
    // the 1 below it, which leaves {1,2,0,0}, {2,1,2,1}, {2,0,0,0}, {1,0,0,0}.
    SolverHelper::SetMove(0, 2, third);
    SolverHelper::SetMove(0, 3, third);
    const ColorScores s3 = h.CalculateColorHeuristic(third);
    // A lower priority is tried earlier. Of these three, 2->0 has the lowest value with 18, and it
    // is indeed the third pour of the solution below, ahead of 0->2 with 31.
    EXPECT_EQ(h.GetMovePriority(2, 0, third, s3), 18);
    EXPECT_EQ(h.GetMovePriority(0, 2, third, s3), 31);
    EXPECT_EQ(h.GetMovePriority(1, 3, third, s3), 89);

    VisitedPositions visited;
    std::vector<Move> solution;
    long long nodes = 0;
    SearchOptions options;
    options.nodes = &nodes;
    ASSERT_EQ(RunSearch(root, h, visited, solution, options), SearchOutcome::Solved);
    // Nine pours pass through ten positions, counting the root and the finished board, yet the
    // node count and the visited set both stop at nine. A change in either number means the search
    // took another way, even if the solution stays the same.
    EXPECT_EQ(nodes, 9);
    EXPECT_EQ(visited.Size(), 9u);
    EXPECT_EQ(PlayOrder(solution), (std::vector<std::pair<int, int>>{
                                       {0, 2}, {0, 3}, {2, 0}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 3}, {1, 2}}));

    // The third pour, 2->0, is undone by the fourth, 0->2, so it can go. Without it bottle 0 is
    // {1,2,0,0} and 0->2 still puts its single 2 on top of the 2 in bottle 2, which gives the same
    // {2,2,0,0} as before.
    ASSERT_TRUE(TrimMoves(root, solution));
    EXPECT_EQ(PlayOrder(solution), (std::vector<std::pair<int, int>>{
                                       {0, 2}, {0, 3}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 3}, {1, 2}}));
    // The trimmed list keeps the reversed storage, so back() is the first pour to play.
    EXPECT_EQ(solution.back().Bottle1, 0);
    EXPECT_EQ(solution.back().Bottle2, 2);
}

}  // namespace
}  // namespace gameplay

namespace gameplay {
namespace {

using testing::ListVisited;

TEST(Heuristic, ScoresAndPriorities) {
    Heuristic h;
    const Grid g1 = {{1, 2, 2, 0}, {2, 1, 1, 1}};
    const ColorScores s1 = h.CalculateColorHeuristic(g1);
    EXPECT_EQ(s1.Get(1), 15);
    EXPECT_EQ(s1.Get(2), 22);
    // The grid does contain a 0, but an empty slot is not a colour and must get no score entry.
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
    // Only splitColor differs between the two heuristics. Starting from the defaults keeps the
    // other weights equal, so they cancel out in the subtraction below.
    HeuristicAdjustment noSplit = Heuristic::DEFAULT_ADJUSTMENT;
    noSplit.splitColor = 0;
    Heuristic h2;
    h2.SetValues(noSplit);
    for (const SplitCase& c : splits) {
        SCOPED_TRACE(c.name);
        // One set of scores goes to both heuristics, so a difference in priority can come only
        // from the pour itself and not from the scores.
        const ColorScores s = h.CalculateColorHeuristic(c.grid);
        EXPECT_EQ(h.GetMovePriority(0, 1, c.grid, s), c.priority);
        EXPECT_EQ(h.GetMovePriority(0, 1, c.grid, s) - h2.GetMovePriority(0, 1, c.grid, s), c.splitAdded);
    }
}

TEST(SolverSearch, GridRulesTable) {
    struct Case {
        const char* name;
        Grid grid;
        SearchOutcome outcome;
        size_t length;  // solution length when solved
    };
    // An unsolvable row expects an empty solution. Note the completed grid: RunSearch answers
    // Unsolvable for it as well, since there is no pour left to make, so that outcome alone does
    // not tell a finished board from a stuck one.
    const std::vector<Case> cases = {
        {"one colour into an empty bottle is never tried", {{1, 1, 0, 0}, {0, 0, 0, 0}}, SearchOutcome::Unsolvable, 0},
        {"a completed grid has no move", {{1, 1, 1, 1}, {0, 0, 0, 0}}, SearchOutcome::Unsolvable, 0},
        {"one pour from completion", {{1, 1, 1, 0}, {2, 2, 2, 2}, {1, 0, 0, 0}}, SearchOutcome::Solved, 1},
        {"no legal pour", {{1, 2, 1, 2}, {2, 1, 2, 1}}, SearchOutcome::Unsolvable, 0},
        // The only pour gathers four hidden layers, which is not a finished bottle.
        {"four hidden layers are never finished", {{-1, -1, -1, 0}, {-1, 0, 0, 0}}, SearchOutcome::Unsolvable, 0},
    };
    Heuristic h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VisitedPositions visited;
        std::vector<Move> solution;
        EXPECT_EQ(RunSearch(c.grid, h, visited, solution), c.outcome);
        EXPECT_EQ(solution.size(), c.length);
    }

    // Four equal layers finish a bottle only when their colour is known. An empty bottle next to a
    // full one does not stop the grid from counting as completed.
    EXPECT_FALSE(SolverHelper::IsCompleted({{-1, -1, -1, -1}, {0, 0, 0, 0}}));
    EXPECT_TRUE(SolverHelper::IsCompleted({{3, 3, 3, 3}, {0, 0, 0, 0}}));

    // Both bottles show a 1 on top, so each can pour into the other and both directions are
    // listed. The results differ: 0->1 moves the whole run of two and empties bottle 0, while 1->0
    // moves one layer and uncovers the 2.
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
    // A pour moves only what fits. Bottle 1 has room for one layer, so one of the three 1s moves
    // and two stay behind.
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
    // In row one A->B is undone by B->A and nothing between touches A or B, so the first goes. In
    // row two A->C uses A in between, so both stay. In row three A->B and B->E merge into A->E,
    // which takes the earlier place, ahead of C->D. In row five E->A touches A in between and
    // blocks the merge.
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
        // The rows are written in play order for reading, but the trims work on reversed lists, so
        // each row is turned round first and turned back by PlayOrder for the comparison.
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
    // Played in full, 0->1 makes bottle 1 {2,2,0,0}, 1->2 fills bottle 2 and 3->0 fills bottle 0.
    // After the merge bottle 2 stops at {2,2,2,0} and a 2 is left in bottle 1.
    std::vector<Move> sol = {Move(3, 0), Move(1, 2), Move(0, 1)};  // play 0->1, 1->2, 3->0
    ASSERT_TRUE(SolverHelper::ReplaysToSolved(start, sol));
    EXPECT_FALSE(TrimMoves(start, sol));
    EXPECT_EQ(sol.size(), 3u);
}

// The solution check replays a solution by the pour rule. A pour from a
// bottle into itself is never a pour, whatever it would leave behind (the
// merge trim can make one out of A->B, B->C, C->A).
TEST(SolverSearch, SolutionCheckTable) {
    // One illegal pour fails the whole replay, even when the rest would finish the board. The row
    // with 2->0 twice shows this: the first pour already completes the grid, but the second takes
    // from a bottle that is now empty.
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
        // The heap rule is checked after each single step, so a failure points at the enqueue or
        // dequeue that broke it and not just at a wrong final order.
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
    // A gap of 0.05 in moves does not decide by itself: the lower side must also have the lower
    // duration. A gap of 0.2 does decide, even against a duration of 5 to 1. Two entries can
    // therefore each fail to compare below the other, so this is not an order to sort by.
    EXPECT_TRUE(w(10.0f, 1).ComparesBelow(w(10.05f, 2)));
    EXPECT_FALSE(w(10.05f, 2).ComparesBelow(w(10.0f, 1)));
    EXPECT_TRUE(w(10.0f, 5).ComparesBelow(w(10.2f, 1)));
    EXPECT_FALSE(w(10.0f, 2).ComparesBelow(w(10.05f, 1)));
    EXPECT_FALSE(w(10.05f, 1).ComparesBelow(w(10.0f, 2)));

    HeuristicAdjustmentSet set;
    // An empty set has no minimum, so the result must be tested before it is dereferenced.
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

    // In turn: cut off text, an object in place of the array, an element that is no object, an
    // entry with fields missing, and one with two positionPriority values. Each must fail and also
    // fill in the error.
    for (const char* bad : {"{", "{}", "[1]", R"([{"moves":1}])",
                            R"([{"moves":1,"duration":1,"hasSameColor":3,"hasOtherColor":15,"splitColor":30,"firstBottleEmptiness":6,"positionPriority":[1,2]}])"}) {
        std::string error;
        EXPECT_FALSE(HeuristicAdjustmentSet::FromJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// Random solvable boards: every solution replays to a completed grid (trimmed
// or not), and the hashed visited set finds exactly what the list finds.
TEST(SolverSearch, RandomBoardsHashedMatchesListAndReplays) {
    // The fixed seed gives the generator the same sequence in each run, so a board number in a
    // failure message can be looked up again.
    std::mt19937 rng(12345);
    Heuristic h;
    int solved = 0;
    for (int i = 0; i < 300; ++i) {
        const Grid board = testing::RandomBoard(rng, 3 + i % 3);
        VisitedPositions hashed;
        ListVisited list;
        std::vector<Move> a, b;
        long long nodesA = 0, nodesB = 0;
        SearchOptions optA, optB;
        optA.nodes = &nodesA;
        optB.nodes = &nodesB;
        const SearchOutcome oa = RunSearch(board, h, hashed, a, optA);
        const SearchOutcome ob = RunSearch(board, h, list, b, optB);
        ASSERT_EQ(oa, ob) << "board " << i;
        ASSERT_EQ(PlayOrder(a), PlayOrder(b)) << "board " << i;
        // Equal node counts show that both searches did the same amount of work, not merely that
        // they ended with the same pours.
        ASSERT_EQ(nodesA, nodesB);
        if (oa != SearchOutcome::Solved) continue;
        ++solved;
        ASSERT_TRUE(SolverHelper::ReplaysToSolved(board, a)) << "board " << i;
        // The return value is left aside on purpose of the check: whether the trim was kept or
        // dropped, the list in a must still solve the board.
        TrimMoves(board, a);
        ASSERT_TRUE(SolverHelper::ReplaysToSolved(board, a)) << "board " << i;
    }
    // Unsolved boards skip the replay checks, so without this floor the test could pass while
    // replaying next to nothing.
    EXPECT_GT(solved, 200);
}

}  // namespace
}  // namespace gameplay
