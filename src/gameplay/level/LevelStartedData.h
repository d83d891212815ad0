#pragma once
// The message of every level start (fresh, resumed or restarted), handed to
// every listener of LevelManager::OnLevelStarted in subscription order.

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "gameplay/level/GameStateData.h"
#include "gameplay/level/LevelModel.h"

namespace gameplay {

// The kind of level being played; the game has one.
enum class GameType { Progress = 0 };

struct LevelStartedData {
    LevelStartedData() = default;
    LevelStartedData(bool isHiddenColorsLevel, bool isLevelRestart)
        : IsHiddenColorsLevel(isHiddenColorsLevel), IsLevelRestart(isLevelRestart) {}

    int CurrentLevel = 0;
    // The bottles to set up, in the level-data orientation (LevelModel.h).
    ::gameplay::LevelModel LevelModel;
    // The palette (ColorsHandler::AvailableColors).
    std::vector<engine::Color> Colors;
    // The record of the slot in use; its identity finds the slot's pair.
    std::shared_ptr<::gameplay::GameStateData> GameStateData;
    // The level has hidden layers (fresh starts and full restarts only).
    bool IsHiddenColorsLevel = false;
    // The start is a full restart.
    bool IsLevelRestart = false;
};

}  // namespace gameplay
