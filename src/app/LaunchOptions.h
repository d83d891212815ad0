#pragma once
// The command line of the game. Unknown or malformed options are reported, not
// guessed at, so a typo never starts the game with a different data folder:
// an option's value may not itself look like an option ("--data-dir --headless"
// is a missing folder, not a folder named "--headless"), and options that
// cannot work together are refused rather than one of them ignored.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct LaunchOptions {
    bool help = false;        // print the usage and stop
    bool headless = false;
    std::string dataDir;      // empty: the default data folder
    std::string assetsDir;    // empty: the build tree's assets folder
    std::string screenshot;   // write a PNG here after `frames` frames, then quit
    int frames = -1;          // -1: run until quit
    bool autoplay = false;    // the solver plays through taps (headless without --frames always does)
    int levels = 1;           // levels the headless autoplay run wins before it quits
    // The intent data of the reminder the game is opened from; none: a normal start.
    std::optional<std::string> notification;
    // Simulated device insets in drawable pixels: the notch strip at the top
    // and the home-bar strip at the bottom.
    int insetTop = 0;
    int insetBottom = 0;
    bool banner = false;      // the ad stand-in shows a banner from the start
    bool developer = false;   // the scenes carry the developer panel and its openers
    std::string eventsFile;   // with developer: the events screen opens at start with this file's events

    // Parses argv[1..]. On failure returns nullopt and sets `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace app
