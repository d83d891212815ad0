/*
 * Turns the colour of listed PNG sprites to white and saves them under the data folder.
 * ChangeSpriteToWhite decodes each file into its own image, lets Whiten edit that image in place,
 * then encodes it; a failed decode or write skips only that name.
 */
#include "framework/atlas/SpriteColorChanger.h"

#include <algorithm>
#include <system_error>

#include "engine/core/EngineLog.h"
#include "engine/io/Paths.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/ImageDecoder.h"
#include "engine/sdl/ImageEncoder.h"

namespace framework {

VIALMIX_REGISTER_TYPE(SpriteColorChanger);

void SpriteColorChanger::Whiten(engine::DecodedImage& texture, int rectWidth) {
    const int columns = std::clamp(rectWidth, 0, texture.width);
    for (int y = 0; y < texture.height; ++y) {
        // Rows are packed at four bytes a pixel. With width 4 and two columns, row 1 starts at
        // byte 16 and bytes 16-18 and 20-22 become 255; bytes 19 and 23, the alpha, stay.
        std::uint8_t* row = texture.rgba.data() + static_cast<std::size_t>(y) * texture.width * 4;
        for (int x = 0; x < columns; ++x) std::fill_n(row + x * 4, 3, std::uint8_t{255});
    }
}

std::vector<std::filesystem::path> SpriteColorChanger::ChangeSpriteToWhite(
    const std::filesystem::path& spritesFolder) const {
    std::vector<std::filesystem::path> written;
    std::filesystem::path folder = engine::Paths::DataFolder();
    if (!path.empty()) folder /= path;
    std::error_code ec;
    // The error_code overload reports failure without throwing filesystem_error, so the loop still
    // runs and each write gives its own result.
    std::filesystem::create_directories(folder, ec);
    for (const std::string& name : sprites) {
        std::string error;
        engine::DecodedImage texture = engine::ImageDecoder::DecodeFile(spritesFolder / (name + ".png"), &error);
        if (texture.Empty()) {
            engine::LogError("Sprite \"" + name + "\" not whitened: " + error);
            continue;
        }
        // Without a catalog entry the sprite is the whole texture.
        const engine::SpriteInfo* info = engine::SpriteCatalog::Main().Find(name);
        Whiten(texture, info ? static_cast<int>(info->width) : texture.width);
        const std::filesystem::path file = folder / (name + ".png");
        if (!engine::ImageEncoder::WritePngFile(file, texture, &error)) {
            engine::LogError(error);
            continue;
        }
        engine::LogInfo("Image saved on path: " + file.string());
        written.push_back(file);
    }
    return written;
}

}  // namespace framework
