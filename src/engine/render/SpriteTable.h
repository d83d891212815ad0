#pragma once
// The sprite table the art tool writes beside the sprites (sprites/sprites.json):
//   {"pixelsPerUnit": 100,
//    "sprites": {"bottle_glass": {"size": [128, 336], "border": [0, 0, 0, 0]}, ...}}
// "pixelsPerUnit" (a positive number, 100 when absent) holds for every sprite;
// "size" is [width, height] in pixels, "border" the optional nine-slice
// border [left, bottom, right, top]. Other members are read by other parts.
//
// Reading never throws: each problem is one error naming the file, the sprite
// (when there is one) and the field, and the entries without a problem are
// still registered.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteCatalog.h"

namespace engine {

class SpriteTable {
public:
    // Registers every good entry of `file` in `catalog`; returns the errors.
    static std::vector<std::string> Load(const std::filesystem::path& file, SpriteCatalog& catalog);
    // The same for a document in memory, reported as `file`.
    static std::vector<std::string> Read(std::string_view text, const std::string& file, SpriteCatalog& catalog);
};

}  // namespace engine
