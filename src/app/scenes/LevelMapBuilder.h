#pragma once
// The level map screen: a header with its title and the way back, and the
// winding path of pooled lines of level buttons, each with the unlock it
// brings beside it, and the compass.

#include "engine/core/SceneObject.h"

namespace framework { class IntVariable; class LoadLevelEvent; class ListVariable_String; class SimpleEvent; }
namespace gameplay { class IPlayableSound; }
namespace ui {
class BackButtonSystem;
class IMapUnlockTable;
class UIStateBase;
class UISystem;
}  // namespace ui

namespace app {

struct LevelMapParts {
    engine::SceneObject* uiRoot = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::UIStateBase* mapState = nullptr;
    ui::UIStateBase* gameplayState = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::LoadLevelEvent* onLoadLevel = nullptr;
    ui::BackButtonSystem* backButtons = nullptr;
    // The collectables' tables; none: the unlock items stay hidden.
    const ui::IMapUnlockTable* bottleTable = nullptr;
    const ui::IMapUnlockTable* backgroundTable = nullptr;
    framework::ListVariable_String* unlockedBottles = nullptr;
    framework::ListVariable_String* unlockedBackgrounds = nullptr;
    // Raised for every tap on a level button, playable or not (the content report).
    framework::SimpleEvent* onLevelTapped = nullptr;
    // Played when a level button starts its level.
    gameplay::IPlayableSound* gameStartSound = nullptr;
};

// Levels per line and pooled lines of the map.
inline constexpr int kMapLevelsPerLine = 10;
inline constexpr int kMapLines = 4;
// Levels go on past the level set by its wrap-around.
inline constexpr int kMapTotalLevels = 10000;

engine::SceneObject* BuildLevelMap(const LevelMapParts& parts);

}  // namespace app
