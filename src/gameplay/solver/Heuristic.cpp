/*
 * Rates pours in two steps: colours are first scored over the whole grid, then one pair of bottles
 * is rated from those scores and the current weights.
 */
#include "gameplay/solver/Heuristic.h"

namespace gameplay {

void Heuristic::SetValues(const HeuristicAdjustment& a) {
    adjustment_.hasSameColor = a.hasSameColor;
    adjustment_.hasOtherColor = a.hasOtherColor;
    adjustment_.splitColor = a.splitColor;
    adjustment_.firstBottleEmptiness = a.firstBottleEmptiness;
    adjustment_.positionPriority = a.positionPriority;
}

ColorScores Heuristic::CalculateColorHeuristic(const Grid& grid) const {
    ColorScores scores;
    const auto& pp = adjustment_.positionPriority;
    for (int b = 0; b < static_cast<int>(grid.size()); ++b) {
        const LayerArray& bottle = grid[b];
        const int t = SolverHelper::GetTopIndex(b, grid);
        // Slot 0 is the bottom here, so the first empty slot ends the bottle. With priorities {15,
        // 7, 2, 0}, {1, 1, 2, 0} and its top layer at index 2, colour 1 gets 15, then pp[3 - 2 +
        // 1] = 2 more where its run ends; colour 2 gets 2.
        for (int i = 0; i < kMaxColorsInBottle && bottle[i] != kEmptyColor; ++i) {
            const int c = bottle[i];
            if (!scores.Has(c))
                scores.Set(c, pp[i]);
            else if (i < kMaxColorsInBottle - 1 && bottle[i + 1] != c)
                scores.Add(c, pp[kMaxColorsInBottle - 1 - t + i]);
        }
    }
    return scores;
}

int Heuristic::GetMovePriority(int bottle1, int bottle2, const Grid& grid, const ColorScores& scores) const {
    const LayerArray& s = grid[bottle1];
    const LayerArray& d = grid[bottle2];
    int sum = 0;
    for (int v : s) {
        if (v != kEmptyColor && scores.Has(v))
            sum += scores.Get(v);
        else
            sum -= adjustment_.firstBottleEmptiness;
    }
    const int r = SolverHelper::CountTopColors(bottle1, grid, SolverHelper::GetTopColor(bottle1, grid));
    const int e = SolverHelper::CountTopColors(bottle2, grid, kEmptyColor);
    if (r > e) sum += adjustment_.splitColor;

    const int top = SolverHelper::GetTopColor(bottle2, grid);
    bool otherMet = false;
    // Read from the top down. Once another colour is met, every layer below counts as other, even
    // one matching the top: {2, 1, 2, 0} with the default weights gives -3 + 15 + 15 = 27.
    for (int i = kMaxColorsInBottle - 1; i >= 0; --i) {
        if (d[i] == kEmptyColor) continue;
        if (!otherMet && d[i] != top) otherMet = true;
        if (otherMet)
            sum += adjustment_.hasOtherColor;
        else
            sum -= adjustment_.hasSameColor;
    }
    return sum;
}

}  // namespace gameplay
