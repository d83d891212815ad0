// atlas: packs PNG images into one atlas image.
//
//   atlas [options] --out atlas.png [--sprites atlas.json] image.png...
//
// Options: --size WxH (default: the smallest power-of-two size that holds
// everything), --square, --pad N (default 1), --pad-style
// transparent|clamp|repeat (default clamp), --no-trim, --upgrade
// none|sort|best|all. Trimming applies to the transparent pad style only.
//
// The sprite list gives, per image (named by its file name without the
// extension), the rectangle in the atlas with y counted from the top row of
// the PNG, the pivot as fractions (y up) and the border (left, bottom, right,
// top). Exit status: 0 done, 1 the images do not fit, 2 bad arguments or
// unreadable / unwritable files.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/atlas/SpAtlasBuilder.h"

namespace {

using framework::SpColor32;
using framework::SpPixels;

// Prints the problem and the synopsis to stderr and returns the bad-arguments exit status, so main
// can leave with `return Usage(...)` from anywhere in its parsing.
int Usage(const std::string& problem) {
    std::cerr << "atlas: " << problem << "\n"
              << "usage: atlas [--size WxH] [--square] [--pad N] [--pad-style transparent|clamp|repeat]\n"
              << "             [--no-trim] [--upgrade none|sort|best|all] --out atlas.png [--sprites atlas.json]\n"
              << "             image.png...\n";
    return 2;
}

// Reads a PNG into y-up pixels (row 0 the bottom row).
bool ReadPng(const std::string& path, SpPixels& out, std::string& error) {
    // SDL_image picks the decoder from the file's content. The surface it returns can have any
    // pixel layout, palette images included, so nothing may be read from it before the conversion
    // below.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // ABGR8888 names the channels from the high byte of a 32-bit value down, so on a little-endian
    // machine the bytes lie in memory as r, g, b, a, the order in which the loop picks them up.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // Freed before the result of the conversion is tested, so the failure path below has nothing
    // left to release.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    std::vector<SpColor32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its 4 * w bytes of
        // pixels.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        // Turns the image upside down: with h = 4, file row 0 lands in y = 3 and file row 3 in y =
        // 0.
        const int y = rgba->h - 1 - row;
        for (int x = 0; x < rgba->w; ++x)
            pixels[static_cast<std::size_t>(x + y * rgba->w)] = {src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]};
    }
    SDL_UnlockSurface(rgba);
    out = SpPixels(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return true;
}

// The reverse of ReadPng: takes y-up pixels and stores them top row first, in the same byte order.
// On failure `error` holds the library's message.
bool WritePng(const std::string& path, const SpPixels& image, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(surface);
    for (int row = 0; row < image.height(); ++row) {
        auto* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
        for (int x = 0; x < image.width(); ++x) {
            // Surface row 0 takes the image's highest y: with a height of 256, row 0 reads y = 255
            // and row 255 reads y = 0.
            const SpColor32 c = image.GetPixel(x, image.height() - 1 - row);
            dst[4 * x] = c.r;
            dst[4 * x + 1] = c.g;
            dst[4 * x + 2] = c.b;
            dst[4 * x + 3] = c.a;
        }
    }
    SDL_UnlockSurface(surface);
    // The outcome is kept in a variable so that the surface is released whether or not the save
    // worked.
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

// Works in four stages: parse all arguments, read all images, build the atlas, write the files.
// Nothing is written until the build has succeeded. Surfaces here live in plain memory, so
// SDL_Init is not needed.
int main(int argc, char** argv) {
    framework::SpAtlas atlas;
    std::string outPng, outJson;
    std::vector<std::string> inputs;
    bool trim = true;
    // Starts from the atlas's own default, which stays in force when --pad is not given.
    int pad = atlas.DefaultPadSize;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current option and moves `i` onto it, so the loop's own ++i
        // then steps past it. For `--out a.png` at i = 1 it reads argv[2], leaves i = 2, and
        // parsing resumes at 3. Returns false when the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--out") {
            if (!value(outPng)) return Usage("--out needs a file");
        } else if (arg == "--sprites") {
            if (!value(outJson)) return Usage("--sprites needs a file");
        } else if (arg == "--size") {
            int w = 0, h = 0;
            // value() must come first, as it fills `v` for the sscanf. Both numbers have to be
            // read: "512" gives one conversion and is refused, "512x256" gives two.
            if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
                return Usage("--size needs WxH with sides 1..16384");
            atlas.Width = w;
            atlas.Height = h;
        } else if (arg == "--square") {
            atlas.ForceSquare = true;
        } else if (arg == "--pad") {
            if (!value(v)) return Usage("--pad needs a number");
            try {
                pad = std::stoi(v);
            } catch (...) {
                // std::stoi throws for text that is not a number and for values beyond int. Both
                // become -1, which the range check below turns into the usual message.
                pad = -1;
            }
            if (pad < 0 || pad > 64) return Usage("--pad needs a number 0..64");
        } else if (arg == "--pad-style") {
            if (!value(v)) return Usage("--pad-style needs a style");
            if (v == "transparent") atlas.DefaultPadStyle = framework::SpPadStyle::Transparent;
            else if (v == "clamp") atlas.DefaultPadStyle = framework::SpPadStyle::Clamp;
            else if (v == "repeat") atlas.DefaultPadStyle = framework::SpPadStyle::Repeat;
            else return Usage("unknown pad style " + v);
        } else if (arg == "--no-trim") {
            trim = false;
        } else if (arg == "--upgrade") {
            if (!value(v)) return Usage("--upgrade needs a name");
            if (v == "none") atlas.AlgorithmUpgrade = framework::SpAlgorithmUpgrade::None;
            else if (v == "sort") atlas.AlgorithmUpgrade = framework::SpAlgorithmUpgrade::SortChildrenOnSubdivide;
            else if (v == "best") atlas.AlgorithmUpgrade = framework::SpAlgorithmUpgrade::TryPackBestChild;
            else if (v == "all") atlas.AlgorithmUpgrade = framework::SpAlgorithmUpgrade::All;
            else return Usage("unknown upgrade " + v);
        } else if (!arg.empty() && arg[0] == '-') {
            // A file name that starts with a dash also ends up here; it can be passed as
            // ./-name.png.
            return Usage("unknown option " + arg);
        } else {
            inputs.push_back(arg);
        }
    }
    if (outPng.empty()) return Usage("no --out file");
    if (inputs.empty()) return Usage("no images");
    atlas.DefaultTrim = trim;
    atlas.DefaultPadSize = pad;

    std::vector<framework::SpSourceImage> images;
    for (const std::string& path : inputs) {
        framework::SpSourceImage image;
        std::string error;
        if (!ReadPng(path, image.pixels, error)) {
            std::cerr << "atlas: cannot read " << path << ": " << error << "\n";
            return 2;
        }
        // DefaultSource is given the atlas, so the trim and pad settings above have to be stored
        // in it first. The stem drops folder and last extension: art/coin.png becomes "coin", and
        // so does any other coin.png from a different folder.
        image.source = framework::SpAtlasBuilder::DefaultSource(atlas, std::filesystem::path(path).stem().string());
        images.push_back(std::move(image));
    }

    // Fills in the atlas itself; the texture, the sprite list and the size used below are read
    // from it only after this call.
    const framework::SpBuildResult result = framework::SpAtlasBuilder::Build(atlas, images);
    if (!result.ok) {
        std::cerr << "atlas: " << result.error << "\n";
        return 1;
    }
    std::string error;
    // The image goes out before the sprite list, so a failure with the list leaves the new PNG on
    // disk.
    if (!WritePng(outPng, atlas.Texture, error)) {
        std::cerr << "atlas: cannot write " << outPng << ": " << error << "\n";
        return 2;
    }
    if (!outJson.empty()) {
        // ordered_json keeps keys in the order they are added, where plain json would sort them by
        // name.
        nlohmann::ordered_json doc;
        doc["width"] = atlas.Width;
        doc["height"] = atlas.Height;
        // Rectangles are y-up like the pixels, so y is measured down from the atlas's top to the
        // sprite's top edge: in an atlas 256 high, a sprite whose top edge is at 200 gets y = 56.
        doc["sprites"] = nlohmann::ordered_json::array();
        for (const framework::SpAtlasSprite& s : atlas.Sprites)
            doc["sprites"].push_back({{"name", s.Name},
                                      {"x", s.Rect.x},
                                      {"y", atlas.Height - s.Rect.t()},
                                      {"w", s.Rect.w},
                                      {"h", s.Rect.h},
                                      {"pivot", {s.Pivot.x, s.Pivot.y}},
                                      {"border", {s.Border.x, s.Border.y, s.Border.z, s.Border.w}}});
        // Binary mode keeps the line endings as plain LF on Windows too.
        std::ofstream out(outJson, std::ios::binary | std::ios::trunc);
        out << doc.dump(2) << "\n";
        // A file that could not be opened leaves the stream in a failed state, so this one test
        // covers that case as well.
        if (!out) {
            std::cerr << "atlas: cannot write " << outJson << "\n";
            return 2;
        }
    }
    std::cout << "atlas: " << atlas.Sprites.size() << " sprites in " << atlas.Width << "x" << atlas.Height << "\n";
    return 0;
}
