#pragma once
// The command line of the game. Unknown or malformed options are reported, not
// guessed at, so a typo never starts the game with a different data folder.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct LaunchOptions {
    bool headless = false;
    std::string dataDir;      // empty: the default data folder
    std::string assetsDir;    // empty: assets/ next to the sources
    std::string screenshot;   // write a PNG here after `frames` frames, then quit
    int frames = -1;          // -1: run until quit
    bool autoplay = false;    // the solver plays through taps (headless without --frames always does)

    // Parses argv[1..]. On failure returns nullopt and sets `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace app
