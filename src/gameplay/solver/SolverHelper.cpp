/*
 * Reads and pours bottles straight from their slots, with no cached counts. The top index
 * underlies the top colour, the pour and the replay check, while the filled test underlies
 * completion. SetMove checks nothing itself, so ReplaysToSolved tests the indexes, the source and
 * the target before each call to it.
 */
#include "gameplay/solver/SolverHelper.h"

#include <algorithm>

namespace gameplay {

int SolverHelper::GetTopIndex(int bottle, const Grid& grid) {
    const LayerArray& b = grid[bottle];
    for (int i = kMaxColorsInBottle - 1; i >= 0; --i)
        if (b[i] != kEmptyColor) return i;
    return -1;
}

int SolverHelper::GetTopColor(int bottle, const Grid& grid) {
    const int t = GetTopIndex(bottle, grid);
    return t < 0 ? kEmptyColor : grid[bottle][t];
}

bool SolverHelper::IsBottleFilled(int bottle, const Grid& grid) {
    const LayerArray& b = grid[bottle];
    // Testing slot 0 alone for hidden is enough, because the other three must equal it.
    return b[0] != kHiddenColor && b[1] == b[0] && b[2] == b[0] && b[3] == b[0];
}

int SolverHelper::CountDifferentColors(int bottle, const Grid& grid) {
    const LayerArray& b = grid[bottle];
    if (b[0] == kEmptyColor) return 0;
    int n = 1;
    // Slots are compared with slot 0 only, so a repeated colour counts again: {1,2,3,2} gives 4.
    for (int i = 1; i < kMaxColorsInBottle && b[i] != kEmptyColor; ++i)
        if (b[i] != b[0]) ++n;
    return n;
}

int SolverHelper::CountTopColors(int bottle, const Grid& grid, int color) {
    const LayerArray& b = grid[bottle];
    int n = 0;
    // Empty slots on top are not skipped: {2,2,0,0} gives 0 for colour 2.
    for (int i = kMaxColorsInBottle - 1; i >= 0 && b[i] == color; --i) ++n;
    return n;
}

void SolverHelper::SetMove(int from, int to, Grid& grid) {
    const int c = GetTopColor(from, grid);
    while (true) {
        const int t = GetTopIndex(to, grid);
        const int s = GetTopIndex(from, grid);
        grid[to][t + 1] = grid[from][s];
        grid[from][s] = kEmptyColor;
        // Here t is the target's top before this layer landed on t + 1, so t <= 1 means a slot is
        // still free. Pouring {1,2,2,2} into {3,2,0,0} moves one layer at t = 1 and another at t =
        // 2, then stops with {1,2,0,0} and {3,2,2,2}. A source that runs empty also stops it, as
        // its top colour becomes 0.
        if (!(t <= 1 && GetTopColor(from, grid) == c)) break;
    }
}

bool SolverHelper::IsCompleted(const Grid& grid) {
    for (int i = 0; i < static_cast<int>(grid.size()); ++i)
        if (!IsBottleFilled(i, grid)) return false;
    return true;
}

bool SolverHelper::HasSameBottle(const LayerArray& bottle, const Grid& grid, std::vector<bool>& used) {
    for (size_t i = 0; i < grid.size(); ++i)
        if (!used[i] && grid[i] == bottle) {
            // Marking the match keeps duplicates honest: {X,X} against {X,Y} fails, since the
            // second X finds no unused partner.
            used[i] = true;
            return true;
        }
    return false;
}

bool SolverHelper::IsSamePosition(const Grid& a, const Grid& b) {
    if (a.size() != b.size()) return false;
    std::vector<bool> used(b.size(), false);
    for (const LayerArray& bottle : a)
        if (!HasSameBottle(bottle, b, used)) return false;
    return true;
}

bool SolverHelper::IsWellFormed(const Grid& grid) {
    if (grid.size() > static_cast<size_t>(kMaxGridBottles)) return false;
    for (const LayerArray& b : grid)
        for (int i = 0; i < kMaxColorsInBottle; ++i) {
            if (b[i] < -1 || b[i] > 14) return false;
            if (i > 0 && b[i] != kEmptyColor && b[i - 1] == kEmptyColor) return false;
        }
    return true;
}

bool SolverHelper::ReplaysToSolved(const Grid& start, const std::vector<Move>& reversePlayOrder) {
    Grid g = start;
    const int n = static_cast<int>(g.size());
    for (auto it = reversePlayOrder.rbegin(); it != reversePlayOrder.rend(); ++it) {
        const int from = it->Bottle1, to = it->Bottle2;
        if (from < 0 || to < 0 || from >= n || to >= n || from == to) return false;
        const int c = GetTopColor(from, g);
        const int targetTop = GetTopIndex(to, g);
        if (c == kEmptyColor || targetTop == kMaxColorsInBottle - 1) return false;
        // An empty target takes any colour; otherwise the tops must match.
        if (targetTop >= 0 && g[to][targetTop] != c) return false;
        SetMove(from, to, g);
    }
    return IsCompleted(g);
}

Grid SolverHelper::GridFromBoard(const Board& board) {
    Grid g;
    g.reserve(board.size());
    for (const BottleLayers& b : board) g.push_back(b.shown);
    return g;
}

}  // namespace gameplay
