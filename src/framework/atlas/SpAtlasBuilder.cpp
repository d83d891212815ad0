/*
 * Packs a set of images into one atlas image and records where each sprite landed. Every image
 * becomes a prepared texture, the textures are placed by SpMaxRects at a fixed or a growing size,
 * and the placed textures are then pasted and turned into sprite rectangles. All work happens on
 * local data and the atlas is written only after packing has succeeded, so an early return leaves
 * it as it was.
 */
#include "framework/atlas/SpAtlasBuilder.h"

#include <algorithm>

#include "framework/atlas/SpMaxRects.h"
#include "framework/atlas/SpTexture.h"

namespace framework {

// Pivot and border keep the SpSource defaults. A source with trim on and pad style Clamp, as a
// fresh SpAtlas gives, is not trimmed, since SpTexture::Trim acts only on Transparent.
SpSource SpAtlasBuilder::DefaultSource(const SpAtlas& atlas, std::string identifier) {
    SpSource s;
    s.Identifier = std::move(identifier);
    s.Trim = atlas.DefaultTrim;
    s.PadSize = atlas.DefaultPadSize;
    s.PadStyle = atlas.DefaultPadStyle;
    return s;
}

namespace {

std::vector<SpTexture> MakeTextures(const std::vector<SpSourceImage>& images) {
    std::vector<SpTexture> textures;
    textures.reserve(images.size());
    for (const SpSourceImage& image : images) {
        SpTexture t;
        t.Name = image.source.Identifier;
        t.Source = image.source;
        // A copy, so trimming never alters the caller's image.
        t.Pixels = std::make_shared<SpPixels>(image.pixels);
        t.Pivot = image.source.UseCustomPivot ? image.source.CustomPivot : SpVector2{0.5f, 0.5f};
        if (image.source.UseCustomBorder) t.Border = image.source.CustomBorder;
        // Must follow the pivot and border, which it adjusts, and precede the sprite below, which
        // records the trimmed size. It also sets the W and H used for sorting and packing.
        t.Trim();
        t.SpriteList.push_back(SpSprite{t.Name, t.Border, t.Pivot, 0, 0, t.Pixels->width(), t.Pixels->height()});
        textures.push_back(std::move(t));
    }
    // Largest first packs far tighter; ties keep the given order.
    std::stable_sort(textures.begin(), textures.end(), [](const SpTexture& a, const SpTexture& b) {
        // Compares the longer padded side, so 100x10 goes before 60x60 despite its smaller area.
        return std::max(a.W, a.H) > std::max(b.W, b.H);
    });
    return textures;
}

// Starts from an empty packer each time; a failed attempt leaves no used space for the next.
bool PackInto(int width, int height, SpAlgorithmUpgrade upgrade, std::vector<SpTexture>& textures,
              std::size_t* firstFailed) {
    SpMaxRects packer(width, height, upgrade);
    return packer.TryPack(textures, firstFailed);
}

}  // namespace

SpBuildResult SpAtlasBuilder::Build(SpAtlas& atlas, const std::vector<SpSourceImage>& images) {
    SpBuildResult result;
    std::vector<SpTexture> textures = MakeTextures(images);

    int width = atlas.Width, height = atlas.Height;
    std::size_t failed = 0;
    if (width > 0 && height > 0) {
        if (!PackInto(width, height, atlas.AlgorithmUpgrade, textures, &failed)) {
            result.firstUnplaced = textures[failed].Name;
            result.error = "\"" + result.firstUnplaced + "\" does not fit in " + std::to_string(width) + "x" +
                           std::to_string(height);
            return result;
        }
    } else {
        long long area = 0;
        int widest = 1, tallest = 1;
        for (const SpTexture& t : textures) {
            area += static_cast<long long>(t.W) * t.H;
            widest = std::max(widest, t.W);
            tallest = std::max(tallest, t.H);
        }
        // Starts at the smallest powers of two that hold the widest and the tallest cell: 300 and
        // 40 give 512x64.
        width = height = 1;
        while (width < widest) width *= 2;
        while (height < tallest) height *= 2;
        if (atlas.ForceSquare) width = height = std::max(width, height);
        // Skips sizes that cannot work by area alone. For an area of 5000, 64x64 (4096) grows to
        // 128x64 (8192).
        while (static_cast<long long>(width) * height < area) {
            if (atlas.ForceSquare) width = height = width * 2;
            else if (width <= height) width *= 2;
            else height *= 2;
        }
        bool packed = false;
        while (width <= MAX_ATLAS_SIZE && height <= MAX_ATLAS_SIZE) {
            // Packing writes positions into the textures, so each size is tried on a copy and only
            // the successful one is kept.
            std::vector<SpTexture> attempt = textures;
            if (PackInto(width, height, atlas.AlgorithmUpgrade, attempt, &failed)) {
                textures = std::move(attempt);
                packed = true;
                break;
            }
            result.firstUnplaced = attempt[failed].Name;
            // Doubles the shorter side, width first on a tie: 256x256, 512x256, 512x512.
            if (atlas.ForceSquare) width = height = width * 2;
            else if (width <= height) width *= 2;
            else height *= 2;
        }
        if (!packed) {
            result.error = "the images do not fit in " + std::to_string(MAX_ATLAS_SIZE) + "x" +
                           std::to_string(MAX_ATLAS_SIZE) + "; first left out: \"" + result.firstUnplaced + "\"";
            return result;
        }
        // Smaller sizes may have failed on the way, so their leftover name is cleared on success.
        result.firstUnplaced.clear();
    }

    SpPixels image(width, height);
    std::vector<SpAtlasSprite> sprites;
    for (const SpTexture& t : textures) {
        t.PasteInto(image);
        for (const SpSprite& s : t.SpriteList) sprites.push_back({s.Name, t.GetRectOfSprite(s), s.Pivot, s.Border});
    }
    // The chosen size is stored, so building this atlas again treats it as fixed unless Width or
    // Height is set back to 0.
    atlas.Width = width;
    atlas.Height = height;
    atlas.Texture = std::move(image);
    atlas.Sources.clear();
    // Sources keep the caller's order, while Sprites follow packing order.
    for (const SpSourceImage& i : images) atlas.Sources.push_back(i.source);
    atlas.Sprites = std::move(sprites);
    atlas.Dirty = false;
    result.ok = true;
    return result;
}

}  // namespace framework
