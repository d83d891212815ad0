#pragma once
// A level's description as level data carries it. Orientation: entry 0 of a
// bottle is the TOP slot of a full bottle and entry 3 the bottom, so empty
// slots (0) come first. Four entries per bottle, or eight when the bottle has
// hidden layers (entries 0..3 as shown with -1 for hidden, 4..7 the real
// colours of the same slots). Colour numbers: 0 empty, 1..12 palette, -1 hidden.
// BottleFromLevelEntries (gameplay/bottle/BottleRules.h) turns one bottle
// into the bottom-first form the rules use.

#include <cstdint>
#include <vector>

namespace gameplay {

struct BottlesModel {
    std::vector<int> Colors;

    friend bool operator==(const BottlesModel&, const BottlesModel&) = default;
};

struct LevelModel {
    // Reported to analytics only; plays no part in the rules.
    std::int32_t Seed = 0;
    // One entry per bottle, in board order.
    std::vector<BottlesModel> Bottles;

    friend bool operator==(const LevelModel&, const LevelModel&) = default;
};

}  // namespace gameplay
