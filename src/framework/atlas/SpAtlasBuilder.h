#pragma once
// Builds an atlas from source images: one texture per source (its sprite the
// whole image), trimmed and padded as its source says, packed largest first
// into the atlas size (given, or the smallest power-of-two size that holds
// them all), pasted into the atlas image, and turned into atlas sprites.

#include <string>
#include <vector>

#include "framework/atlas/SpAtlas.h"

namespace framework {

struct SpSourceImage {
    SpSource source;  // Identifier names the sprite
    SpPixels pixels;
};

struct SpBuildResult {
    bool ok = false;
    // When the images do not fit: the identifier of the first that did not.
    std::string firstUnplaced;
    std::string error;
};

class SpAtlasBuilder {
public:
    // The largest side tried when the atlas size is chosen automatically.
    static constexpr int MAX_ATLAS_SIZE = 8192;

    // A source with the atlas's default trim, padding and pad style.
    static SpSource DefaultSource(const SpAtlas& atlas, std::string identifier);

    // Fills atlas.Texture, Width, Height, Sources and Sprites. With Width and
    // Height both above 0 they are kept (and the build fails when the images
    // do not fit); otherwise the size is chosen. On failure the atlas keeps
    // its previous image and sprites.
    static SpBuildResult Build(SpAtlas& atlas, const std::vector<SpSourceImage>& images);
};

}  // namespace framework
