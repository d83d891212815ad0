#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"
#include "gameplay/solver/ListVisited.h"

#include <gtest/gtest.h>

namespace gameplay {
namespace {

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

    VisitedPositions empty;
    PriorityQueue<Move> rootQueue = GetAvailableMoves(root, empty, h);
    std::vector<std::pair<int, int>> listed;
    for (const Move& m : rootQueue.GetDataAsList()) {
        listed.emplace_back(m.Bottle1, m.Bottle2);
        EXPECT_EQ(m.Priority, 96);
    }
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 2}, {1, 3}}));

    // Third position of the path: after 0->2 and 0->3.
    Grid third = root;
    SolverHelper::SetMove(0, 2, third);
    SolverHelper::SetMove(0, 3, third);
    const ColorScores s3 = h.CalculateColorHeuristic(third);
    EXPECT_EQ(h.GetMovePriority(2, 0, third, s3), 18);
    EXPECT_EQ(h.GetMovePriority(0, 2, third, s3), 31);
    EXPECT_EQ(h.GetMovePriority(1, 3, third, s3), 89);

    VisitedPositions visited;
    std::vector<Move> solution;
    long long nodes = 0;
    SearchOptions options;
    options.nodes = &nodes;
    ASSERT_EQ(RunSearch(root, h, visited, solution, options), SearchOutcome::Solved);
    EXPECT_EQ(nodes, 9);
    EXPECT_EQ(visited.Size(), 9u);
    EXPECT_EQ(PlayOrder(solution), (std::vector<std::pair<int, int>>{
                                       {0, 2}, {0, 3}, {2, 0}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 3}, {1, 2}}));

    ASSERT_TRUE(TrimMoves(root, solution));
    EXPECT_EQ(PlayOrder(solution), (std::vector<std::pair<int, int>>{
                                       {0, 2}, {0, 3}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 3}, {1, 2}}));
    EXPECT_EQ(solution.back().Bottle1, 0);
    EXPECT_EQ(solution.back().Bottle2, 2);
}

}  // namespace
}  // namespace gameplay
