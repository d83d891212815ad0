#pragma once
// Process start-up: data folder, outside-service stand-ins, engine and backend,
// then the frame loop until quit.

#include <filesystem>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace engine {
class Engine;
}

namespace app {

// The build tree's assets folder (see AssetFolder), the default one.
std::filesystem::path BuiltAssetsFolder();
// Loads the data assets under `assets`/data and the sprite table, points the
// level loader at the folder's level set and key, registers the scenes and
// opens the loading scene; what RunGame does before its loop, and what tests
// call to start a "process" on a fresh engine. Returns the problems that
// leave nothing to play (each names its file and field, or the asset a scene
// needs); the game does not run when there is one.
std::vector<std::string> StartGame(engine::Engine& engine, const std::filesystem::path& assets);

// The developer panel and its openers are built into the main scene (which
// is built frames after StartGame) only when this variable is set, as
// EnableDeveloperTools (the --developer launch option) does.
inline constexpr const char* kDeveloperModeAsset = "DeveloperMode";
void EnableDeveloperTools(engine::Engine& engine);

// --banner: the banner units fill (the shipped mediation script keeps them
// empty, so plain runs and screenshots have no banner), laid over the running
// script from the assets' ads/banner_mediation_script.json. False, logged,
// when that file does not read.
bool ApplyBannerScript(const std::filesystem::path& assetsRoot);

// Runs the game; returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace app
