#pragma once
// A cache of board positions by key, meant for remembering lost positions.
// The solver holds one, but nothing fills or reads it yet.
//
// The key ignores bottle order only as far as completed and empty bottles
// go: completed bottles are dropped, empty ones are dropped and counted, and
// the rest are folded slot by slot in their order.

#include <string>
#include <unordered_set>

#include "gameplay/solver/SolverHelper.h"

namespace gameplay {

class GridPositionsVariable {
public:
    void AddLostPosition(const Grid& bottleColors) { lostPositions_.insert(Key(bottleColors)); }
    bool IsLostPosition(const Grid& bottleColors) const { return lostPositions_.count(Key(bottleColors)) > 0; }
    // Logs and answers the number of keys.
    std::size_t CountObjects() const;
    void Clear() { lostPositions_.clear(); }

    // The bottles left once completed and empty ones are removed; `emptyBottles`
    // receives the number of empty ones.
    static Grid PreprocessBottlesForHashset(const Grid& bottleColors, int& emptyBottles);
    // Each bottle's four slots folded as a = a * 100 + 7 * slot + 1 (wrapping
    // 32-bit), in decimal, then 7 * emptyBottles in decimal.
    static std::string GetHash(const Grid& bottles, int emptyBottles);
    static std::string Key(const Grid& bottleColors);

private:
    std::unordered_set<std::string> lostPositions_;
};

}  // namespace gameplay
