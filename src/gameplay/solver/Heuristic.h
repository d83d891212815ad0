#pragma once
// Move priorities for the solver: lower sums are tried first.

#include "gameplay/solver/HeuristicAdjustment.h"
#include "gameplay/solver/SolverHelper.h"

#include <array>

namespace gameplay {

// Colour number -> score, for colour numbers -1..14.
class ColorScores {
public:
    bool Has(int color) const { return has_[color + 1]; }
    int Get(int color) const { return score_[color + 1]; }
    void Set(int color, int value) { has_[color + 1] = true; score_[color + 1] = value; }
    void Add(int color, int value) { score_[color + 1] += value; }

private:
    std::array<int, 16> score_{};
    std::array<bool, 16> has_{};
};

class Heuristic {
public:
    static constexpr HeuristicAdjustment DEFAULT_ADJUSTMENT{0, 0, 3, 15, 30, 6, {15, 7, 2, 0}};

    Heuristic() { SetDefaultValues(); }

    HeuristicAdjustment Adjustment() const { return adjustment_; }
    // Takes the four weights and positionPriority; `moves` and `duration` are not copied.
    void SetValues(const HeuristicAdjustment& newAdjustment);
    void SetDefaultValues() { SetValues(DEFAULT_ADJUSTMENT); }

    // The first layer of a colour met in grid order scores positionPriority
    // by its slot; each later layer that ends a run of its colour adds
    // positionPriority by its depth below its bottle's top layer.
    ColorScores CalculateColorHeuristic(const Grid& grid) const;
    // Priority of the pour bottle1 -> bottle2 on `grid` given its colour scores.
    int GetMovePriority(int bottle1, int bottle2, const Grid& grid, const ColorScores& scores) const;

private:
    HeuristicAdjustment adjustment_;
};

// The name used by the solver's callers.
using SolverHeuristic = Heuristic;

}  // namespace gameplay
