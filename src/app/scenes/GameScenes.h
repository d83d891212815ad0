#pragma once
// The two scenes of the game. The loading scene (build index 0) holds the
// dispatcher, the event system, the loading canvas with its bar, the
// LoadingScreen and the loading view's part that starts the main services.
// The main scene (build index 1, loaded additively by the loading screen)
// holds the board (bottle pool, bottle manager, selection, input, undo), the
// main menu, the gameplay screen with its buttons, the settings panel with the
// language list, and GameStartup.
//
// The data assets (services, initializers, variables, events, screen states)
// come from assets/data; the scenes look them up by name, and a missing one
// is logged with its name and kept for TakeMissingSceneAssets (SceneAssets.h;
// the game stops its start-up on any); the scene goes on without it.

#include <string>

#include "engine/core/SceneManager.h"

namespace app {

inline constexpr const char* kLoadingSceneName = "Loading";
inline constexpr const char* kMainSceneName = "Main";
inline constexpr int kBottlePoolSize = 16;  // the largest level (14) and its two extra bottles

struct SceneSettings {
    std::string levelSetFile;  // the enciphered level set (levels.txt of the assets folder)
};

void RegisterGameScenes(engine::SceneManager& scenes, const SceneSettings& settings);

}  // namespace app
