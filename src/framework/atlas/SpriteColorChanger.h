#pragma once
// An authoring aid, never run by the game: turns the listed sprites white
// with their alpha kept (masks and tintable copies are made from them) and
// writes each as "<sprite>.png" into the data folder, or into `_path` under
// it when that is set. tools/sprite_white runs it over the built sprites.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/RuntimeSprites.h"

namespace framework {

class SpriteColorChanger : public engine::Asset {
    VIALMIX_TYPE(SpriteColorChanger, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_sprites", sprites);
        v.Field("_path", path);
    }

    // Reads each sprite's texture from `spritesFolder`/<name>.png. Returns the
    // files written; a sprite that cannot be read or written is logged as an
    // error and the others still go ahead.
    std::vector<std::filesystem::path> ChangeSpriteToWhite(const std::filesystem::path& spritesFolder) const;

    // Every row, and the first `rectWidth` columns (the sprite's rectangle
    // inside its texture), becomes white; alpha is untouched.
    static void Whiten(engine::DecodedImage& texture, int rectWidth);

    std::vector<std::string> sprites;
    std::string path;
};

}  // namespace framework
