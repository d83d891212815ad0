// sprite_white: writes white copies (alpha kept) of the sprites a
// SpriteColorChanger asset lists, for masks and tintable art.
//
//   sprite_white [--data-dir DIR] ASSET.json SPRITES_FOLDER
//
// ASSET.json holds one asset of type "SpriteColorChanger" ("_sprites": sprite
// names, "_path": a folder under the data folder). Textures are read from
// SPRITES_FOLDER/<name>.png, the sprite rectangles from its sprites.json when
// there is one. The copies go to the data folder ($XDG_DATA_HOME/vialmix or
// DIR) joined with "_path". Exit status: 0 every sprite written, 1 some
// could not be, 2 bad arguments or an unreadable asset.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteTable.h"
#include "framework/atlas/SpriteColorChanger.h"

namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr, "sprite_white: %s\nusage: sprite_white [--data-dir DIR] ASSET.json SPRITES_FOLDER\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data-dir") {
            if (++i == argc) return Usage("--data-dir needs a folder");
            engine::Paths::SetDataFolder(argv[i]);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return Usage("expected ASSET.json and SPRITES_FOLDER");
    const std::filesystem::path assetFile = positional[0], spritesFolder = positional[1];

    const auto text = engine::Files::ReadAll(assetFile);
    if (!text) return Usage("cannot read " + assetFile.string());
    engine::AssetDatabase assets;
    const engine::AssetLoadResult loaded = assets.LoadDocuments({{assetFile.string(), *text}});
    for (const std::string& e : loaded.errors) std::fprintf(stderr, "sprite_white: %s\n", e.c_str());
    const auto changers = assets.FindAll<framework::SpriteColorChanger>();
    if (!loaded.Ok() || changers.size() != 1)
        return Usage(assetFile.string() + " must hold exactly one SpriteColorChanger asset");

    const std::filesystem::path table = spritesFolder / "sprites.json";
    if (std::filesystem::exists(table))
        for (const std::string& e : engine::SpriteTable::Load(table, engine::SpriteCatalog::Main()))
            std::fprintf(stderr, "sprite_white: %s\n", e.c_str());

    const framework::SpriteColorChanger& changer = *changers.front();
    const auto written = changer.ChangeSpriteToWhite(spritesFolder);
    return written.size() == changer.sprites.size() ? 0 : 1;
}
