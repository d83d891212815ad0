/*
 * Turns encoded picture bytes into tightly packed RGBA8 rows: SDL_image decodes them to a surface,
 * which is converted to one pixel format and copied out. DecodeFile only adds reading the file, so
 * both report failure the same way.
 */
#include "engine/sdl/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/io/Files.h"

namespace engine {

DecodedImage ImageDecoder::DecodeBytes(std::string_view bytes, std::string* error) {
    DecodedImage image;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return DecodedImage{};
    };
    if (bytes.empty()) return fail("no bytes");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return fail(SDL_GetError());
    // The 1 makes SDL_image close `source` whether or not decoding works, so no path here frees
    // it.
    SDL_Surface* loaded = IMG_Load_RW(source, 1);
    if (!loaded) return fail(std::string("not a picture: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may exceed width * 4: a picture 3 pixels wide
    // takes 12 bytes a row here, whatever padding the surface has.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4, rows + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

DecodedImage ImageDecoder::DecodeFile(const std::filesystem::path& path, std::string* error) {
    const auto bytes = Files::ReadAll(path);
    if (!bytes) {
        if (error) *error = "cannot read \"" + path.string() + "\"";
        return {};
    }
    return DecodeBytes(*bytes, error);
}

}  // namespace engine
