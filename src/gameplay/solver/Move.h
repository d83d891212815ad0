#pragma once
// One pour as the solver sees it: from bottle index `Bottle1` into `Bottle2`.

#include <compare>

namespace gameplay {

struct Move {
    int Bottle1 = 0;
    int Bottle2 = 0;
    // Lower is tried first. Moves order by priority alone.
    int Priority = 0;

    Move() = default;
    Move(int bottle1, int bottle2, int priority = 0) : Bottle1(bottle1), Bottle2(bottle2), Priority(priority) {}

    // -1, 0 or 1 by priority.
    int CompareTo(const Move& other) const { return (Priority > other.Priority) - (Priority < other.Priority); }
    bool IsReverseOf(const Move& other) const { return Bottle1 == other.Bottle2 && Bottle2 == other.Bottle1; }
    bool SamePour(const Move& other) const { return Bottle1 == other.Bottle1 && Bottle2 == other.Bottle2; }
    bool Touches(int bottle) const { return Bottle1 == bottle || Bottle2 == bottle; }
};

inline bool operator<(const Move& a, const Move& b) { return a.CompareTo(b) < 0; }

}  // namespace gameplay
