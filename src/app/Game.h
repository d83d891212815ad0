#pragma once
// Process start-up: data folder, outside-service stand-ins, engine and backend,
// then the frame loop until quit.

#include "app/LaunchOptions.h"

namespace app {

// Runs the game; returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace app
