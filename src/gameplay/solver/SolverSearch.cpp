/*
 * Shortens a found solution by editing its list of pours, where a higher index is played earlier.
 * The two trims look at bottle numbers alone, not at colours or room, so TrimMoves works on a copy
 * and lets a replay decide whether to keep it.
 */
#include "gameplay/solver/SolverSearch.h"

namespace gameplay {

void TrimReversedMoves(std::vector<Move>& moves) {
    for (int i = static_cast<int>(moves.size()) - 1; i >= 1; --i) {
        const Move p = moves[i];
        for (int j = i - 1; j >= 0; --j) {
            const Move& q = moves[j];
            if (q.IsReverseOf(p)) {
                moves.erase(moves.begin() + i);
                break;
            }
            // Another pour on either bottle comes in between, so p must stay.
            if (q.Touches(p.Bottle1) || q.Touches(p.Bottle2)) break;
        }
    }
}

void TrimUselessMoves(std::vector<Move>& moves) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (int a = static_cast<int>(moves.size()) - 1; a >= 1 && !changed; --a) {
            for (int b = a - 1; b >= 0; --b) {
                const Move& p = moves[a];
                const Move& q = moves[b];
                if (q.Bottle1 != p.Bottle2) continue;
                bool blocked = false;
                for (int k = a - 1; k > b && !blocked; --k) {
                    const Move& x = moves[k];
                    blocked = x.Touches(p.Bottle1) || x.Touches(p.Bottle2) || x.Touches(q.Bottle1) ||
                              x.Touches(q.Bottle2);
                }
                if (blocked) continue;
                // The merged pour takes the earlier position: 0->1 then 1->2 becomes 0->2. Erasing
                // shifts the indexes, so the scan restarts; each merge shortens the list, so the
                // loop ends.
                moves[a].Bottle2 = q.Bottle2;
                moves.erase(moves.begin() + b);
                changed = true;
                break;
            }
        }
    }
}

bool TrimMoves(const Grid& start, std::vector<Move>& moves) {
    std::vector<Move> trimmed = moves;
    TrimReversedMoves(trimmed);
    TrimUselessMoves(trimmed);
    if (!SolverHelper::ReplaysToSolved(start, trimmed)) return false;
    moves = std::move(trimmed);
    return true;
}

}  // namespace gameplay
