#pragma once
// A board typed in by a developer as JSON, to be laid out in place of the
// current level: {"Bottles":[{"Colors":[0,0,0,0]},{"Colors":[1,2,1,2]},...]}
// in the level-data orientation (LevelModel.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/LevelModel.h"

namespace gameplay {

struct LevelData {
    std::vector<BottlesModel> Bottles;

    // Nullopt and an error message when the text is not such a document
    // (wrong types, numbers outside int). Validation is a separate step
    // (LevelValidator::Check).
    static std::optional<LevelData> Parse(std::string_view json, std::string* error = nullptr);

    // A level with seed 0 and these bottles.
    LevelModel ToLevelModel() const { return LevelModel{0, Bottles}; }
};

}  // namespace gameplay
