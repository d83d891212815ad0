/*
 * Wraps the caller's pixels in a surface without copying them, and saves that through a temporary
 * file which a rename puts in place.
 */
#include "engine/sdl/ImageEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

namespace engine {

bool ImageEncoder::WritePngFile(const std::filesystem::path& path, const DecodedImage& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write \"" + path.string() + "\": " + why;
        return false;
    };
    // The surface reads height rows of width * 4 bytes straight from this buffer, so a shorter one
    // would be read past its end: 2 x 3 pixels need exactly 24 bytes.
    if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return fail("no pixels");
    // SDL only reads the pixels; the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    std::filesystem::path temporary = path;
    temporary += ".partial";
    const bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
    // Frees only the wrapper; the pixels still belong to `image`.
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (!saved) {
        std::filesystem::remove(temporary, ec);
        return fail(IMG_GetError());
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return fail(ec.message());
    }
    return true;
}

}  // namespace engine
