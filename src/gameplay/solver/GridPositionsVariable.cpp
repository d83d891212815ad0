/*
 * Turns a board into a text key and reports how many keys are stored. Key first sorts out
 * completed and empty bottles, then hashes the rest in order together with the count of empty
 * ones.
 */
#include "gameplay/solver/GridPositionsVariable.h"

#include <cstdint>

#include "engine/core/EngineLog.h"

namespace gameplay {

std::size_t GridPositionsVariable::CountObjects() const {
    engine::LogInfo("Lost positions: " + std::to_string(lostPositions_.size()));
    return lostPositions_.size();
}

Grid GridPositionsVariable::PreprocessBottlesForHashset(const Grid& bottleColors, int& emptyBottles) {
    Grid kept;
    emptyBottles = 0;
    for (const LayerArray& bottle : bottleColors) {
        const bool empty = bottle[0] == 0 && bottle[1] == 0 && bottle[2] == 0 && bottle[3] == 0;
        // Four equal layers are needed, so {0, 0, 3, 3} is neither empty nor completed and is
        // kept.
        const bool completed = !empty && bottle[0] == bottle[1] && bottle[1] == bottle[2] && bottle[2] == bottle[3];
        if (empty) ++emptyBottles;
        else if (!completed) kept.push_back(bottle);
    }
    return kept;
}

std::string GridPositionsVariable::GetHash(const Grid& bottles, int emptyBottles) {
    std::string hash;
    for (const LayerArray& bottle : bottles) {
        std::uint32_t a = 0;
        // For {0, 0, 1, 2} the value runs 1, 101, 10108, 1010815.
        for (int slot : bottle) a = a * 100u + 7u * static_cast<std::uint32_t>(slot) + 1u;
        hash += std::to_string(static_cast<std::int32_t>(a));
    }
    hash += std::to_string(7 * emptyBottles);
    return hash;
}

std::string GridPositionsVariable::Key(const Grid& bottleColors) {
    int empty = 0;
    const Grid kept = PreprocessBottlesForHashset(bottleColors, empty);
    return GetHash(kept, empty);
}

}  // namespace gameplay
