#pragma once
// The rules a level must satisfy before it is played, for override levels and
// for records of the level set alike. Bottles are in the level-data
// orientation (LevelModel.h). Pure: std and the bottle rules only.

#include <span>
#include <string_view>
#include <vector>

#include "gameplay/level/LevelModel.h"
#include "gameplay/level/OverwroteLevels.h"

namespace gameplay {

// The first rule a level breaks, in the order Check tests them.
enum class LevelFault {
    None,
    BottleCount,       // fewer than MIN_BOTTLES or more than MAX_BOTTLES bottles
    BadBottle,         // not 4 or 8 entries, a value outside -1..12, a hidden layer
                       // without (or over an empty) real colour, a shown colour that
                       // differs from its real colour, or a layer above an empty slot
    HiddenTop,         // an 8-entry bottle whose shown top entry is not a palette number
    ColorCount,        // a counted entry outside 0..12, or a colour not exactly 4 times
    TooFewEmpties,     // 0 occurs, but fewer than MIN_EMPTY_COLORS times
    TooFewColors,      // fewer than MIN_COLORS_IN_LEVEL distinct numbers
    NoEmptySlot,       // no entry is 0
};

class LevelValidator {
public:
    static constexpr int MIN_BOTTLES = 2;
    static constexpr int MAX_BOTTLES = 14;
    static constexpr int FIRST_COLOR_INDEX = 1;
    static constexpr int LAST_COLOR_INDEX = 12;
    static constexpr int MIN_EMPTY_COLORS = 4;
    static constexpr int MIN_COLORS_IN_LEVEL = 2;

    using Bottles = std::vector<std::vector<int>>;

    // Every rule, in order; LevelFault::None when the level may be played.
    static LevelFault Check(const Bottles& bottles);
    static LevelFault Check(const std::vector<BottlesModel>& bottles);
    // A short English description for log lines.
    static std::string_view Describe(LevelFault fault);

    static bool IsValidLevel(const OverwroteLevel& level);
    static bool IsValidLevel(const LevelModel& level);

    // Any entry of any bottle is -1.
    static bool HasInvisibleColors(const LevelModel& level);

    // The single rules, as their names say (see LevelFault).
    static bool IsValidNumberOfBottles(int count);
    static bool IsValidNumberOfColors(const Bottles& bottles);
    static bool IsValidNumberOfColors(const std::vector<BottlesModel>& bottles);
    static bool IsValidTopColor(const Bottles& bottles);
    static bool IsValidTopColor(const std::vector<BottlesModel>& bottles);
    static bool HasEmptyColors(const Bottles& bottles);
    static bool HasEmptyColors(const std::vector<BottlesModel>& bottles);
};

}  // namespace gameplay
