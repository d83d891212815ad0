#pragma once
// Every level of the built level set (build/assets/levels.txt) as the solver's
// grid at its start, for the tests and the benchmark that run the solver over
// the whole set. Empty when the set has not been built or does not read.

#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelSetCipher.h"
#include "gameplay/solver/SolverHelper.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace gameplay::testing {

inline std::filesystem::path BuiltLevelSetFile() {
    return std::filesystem::path(VIALMIX_BINARY_DIR) / "assets" / "levels.txt";
}

inline std::vector<Grid> BuiltLevelSetGrids() {
    std::vector<Grid> boards;
    const std::filesystem::path file = BuiltLevelSetFile();
    auto settings = EncryptionSettings::Load(EncryptionSettings::DefaultFile());
    if (!settings || !std::filesystem::exists(file)) return boards;
    const LevelsDeserialization levels = LevelSetCipher::Open(file, *settings);
    for (int level = 1; level <= LevelsDeserialization::LAST_LEVEL; ++level) {
        LevelModel model;
        if (levels.ReadLevel(level, model) != LevelReadStatus::Ok) {
            std::fprintf(stderr, "level %d does not read from %s\n", level, file.c_str());
            return {};
        }
        Board board;
        for (const BottlesModel& bottle : model.Bottles) {
            auto layers = BottleFromLevelEntries(bottle.Colors);
            if (!layers) return {};
            board.push_back(*layers);
        }
        boards.push_back(SolverHelper::GridFromBoard(board));
    }
    return boards;
}

}  // namespace gameplay::testing
