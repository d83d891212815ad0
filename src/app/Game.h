#pragma once
// Process start-up: data folder, outside-service stand-ins, engine and backend,
// then the frame loop until quit.

#include <filesystem>

#include "app/LaunchOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Where the build tree keeps the generated assets (sprites, sounds, level set).
std::filesystem::path BuiltAssetsFolder();
// Loads the data assets under `assets`/data, registers the scenes and opens the
// loading scene; what RunGame does before its loop, and what tests call to
// start a "process" on a fresh engine.
void StartGame(engine::Engine& engine, const std::filesystem::path& assets);

// Runs the game; returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace app
