// vialmix_art OUTPUT_FOLDER: draws the game's sprites and synthesises its sound
// effects and music. Output: OUTPUT/sprites/*.png + sprites.json, OUTPUT/sounds/*.wav,
// OUTPUT/palette.json, OUTPUT/addressables.json + OUTPUT/remote/ (the
// downloadable content). Everything is made here from shapes and formulas, so the
// build never needs art from anywhere else.

#include "Art.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    for (const char* sub : {"sprites", "sounds"}) {
        std::filesystem::create_directories(out / sub, ec);
        if (ec) {
            std::fprintf(stderr, "vialmix_art: cannot create %s: %s\n", (out / sub).c_str(), ec.message().c_str());
            return 1;
        }
    }
    std::string error;
    if (!art::WritePalette((out / "palette.json").string(), error) ||
        !art::WriteSounds((out / "sounds").string(), error) ||
        !art::WriteSprites((out / "sprites").string(), error) || !art::WriteContent(out.string(), error)) {
        std::fprintf(stderr, "vialmix_art: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
