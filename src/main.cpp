/*
 * Turns the command line into options and hands them to the game, whose result becomes the exit
 * code. Bad options end with code 2, help with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/LaunchOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "vialmix: %s\n%s\n", error.c_str(), app::LaunchOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", app::LaunchOptions::Usage());
        return 0;
    }
    return app::RunGame(*options);
}
