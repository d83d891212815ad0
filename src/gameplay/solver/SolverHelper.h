#pragma once
// The solver's board, the grid, and the operations on it. A grid is an ordered
// list of bottles of four slots, slot 0 the bottom; 0 is an empty slot and any
// other value a colour number (-1 a layer still hidden). Bottle i of a grid is
// bottle i of the board.

#include "gameplay/bottle/BottleRules.h"
#include "gameplay/solver/Move.h"

#include <string>
#include <vector>

namespace gameplay {

using Grid = std::vector<LayerArray>;

// The most bottles a grid may have: the board's pool (14 level bottles and
// two extra ones). The search's fixed-size positions hold this many.
inline constexpr int kMaxGridBottles = 16;

class SolverHelper {
public:
    // Highest slot that is not empty, scanning from slot 3 down; -1 when empty.
    static int GetTopIndex(int bottle, const Grid& grid);
    // That slot's value; 0 when empty.
    static int GetTopColor(int bottle, const Grid& grid);
    static bool IsEmptyBottle(int bottle, const Grid& grid) { return grid[bottle][0] == kEmptyColor; }
    // Four equal slots (an empty bottle counts). Four hidden layers do not.
    static bool IsBottleFilled(int bottle, const Grid& grid);
    // 0 when slot 0 is empty; else 1 plus the slots 1..3 that differ from
    // slot 0, scanning upward and stopping at the first empty slot.
    static int CountDifferentColors(int bottle, const Grid& grid);
    // Slots equal to `color`, from slot 3 downward, stopping at the first that differs.
    static int CountTopColors(int bottle, const Grid& grid, int color);
    // Pours from `from` into `to` in place: as many layers of the source's top
    // run as the target has room for, at least one. The caller guarantees the
    // target is not full and the source not empty.
    static void SetMove(int from, int to, Grid& grid);
    // Every bottle filled.
    static bool IsCompleted(const Grid& grid);

    // Exact equality: bottle i equals bottle i.
    static bool PerfectCopyExists(const Grid& a, const Grid& b) { return a == b; }
    // Equality as multisets of bottles, matched greedily.
    static bool IsSamePosition(const Grid& a, const Grid& b);
    static bool HasSameBottle(const LayerArray& bottle, const Grid& grid, std::vector<bool>& used);

    // At most kMaxGridBottles bottles, every slot in -1..14 and layers
    // stacked without gaps; the solver refuses other grids.
    static bool IsWellFormed(const Grid& grid);

    // The solution (reverse play order) replayed from `start` by the pour
    // rule: every pour legal and the end position completed.
    static bool ReplaysToSolved(const Grid& start, const std::vector<Move>& reversePlayOrder);

    // The live board as a grid: the colours as shown (hidden layers stay -1).
    static Grid GridFromBoard(const Board& board);
};

}  // namespace gameplay
