// The lost-position cache's key: completed bottles drop out, empty ones are
// counted, the rest fold slot by slot in order.

#include <gtest/gtest.h>

#include "gameplay/solver/GridPositionsVariable.h"

namespace gameplay {
namespace {

TEST(GridPositions, KeysIgnoreCompletedBottlesAndCountEmptyOnes) {
    const Grid grid = {{1, 2, 0, 0}, {3, 3, 3, 3}, {0, 0, 0, 0}, {2, 1, 0, 0}, {0, 0, 0, 0}};
    int empty = -1;
    const Grid kept = GridPositionsVariable::PreprocessBottlesForHashset(grid, empty);
    EXPECT_EQ(kept, (Grid{{1, 2, 0, 0}, {2, 1, 0, 0}}));
    EXPECT_EQ(empty, 2);
    // (((8 * 100 + 15) * 100 + 1) * 100 + 1) = 8150101, then 7 * 2 empty bottles.
    EXPECT_EQ(GridPositionsVariable::GetHash({{1, 2, 0, 0}}, 2), "815010114");
    // Large slot values wrap as signed 32-bit arithmetic does.
    EXPECT_EQ(GridPositionsVariable::GetHash({{400, 400, 400, 400}}, 0), "-14656743950");

    GridPositionsVariable cache;
    cache.AddLostPosition(grid);
    EXPECT_TRUE(cache.IsLostPosition({{1, 2, 0, 0}, {2, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_FALSE(cache.IsLostPosition({{2, 1, 0, 0}, {1, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(cache.CountObjects(), 1u);
    cache.Clear();
    EXPECT_FALSE(cache.IsLostPosition(grid));
}

}  // namespace
}  // namespace gameplay
