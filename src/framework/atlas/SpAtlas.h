#pragma once
// The atlas description: settings of each source image, the packed atlas
// image and the sprites cut from it. Built by the atlas tool; the game never
// builds atlases itself.

#include <string>
#include <vector>

#include "framework/atlas/SpAtlasTypes.h"
#include "framework/atlas/SpPixels.h"

namespace framework {

// One source image's packing settings.
struct SpSource {
    SpFlag Flag = SpFlag::JustCreated;
    std::string Identifier;
    bool Dirty = true;
    bool Trim = false;
    int PadSize = 0;
    SpPadStyle PadStyle = SpPadStyle::Transparent;
    bool UseCustomPivot = false;
    SpVector2 CustomPivot{0.5f, 0.5f};
    bool UseCustomBorder = false;
    SpVector4 CustomBorder;  // left, bottom, right, top
};

// A sprite inside a source image, in that image's pixels.
struct SpSprite {
    std::string Name;
    SpVector4 Border;
    SpVector2 Pivot;
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const SpSprite&) const = default;
};

// A finished sprite of the atlas: its rectangle in the atlas image.
struct SpAtlasSprite {
    std::string Name;
    SpRect Rect;
    SpVector2 Pivot;
    SpVector4 Border;
};

struct SpAtlas {
    bool Dirty = true;
    bool ForceSquare = false;
    bool DefaultTrim = true;
    int DefaultPadSize = 1;
    std::string Identifier;
    int Width = 0;
    int Height = 0;
    SpPadStyle DefaultPadStyle = SpPadStyle::Clamp;
    SpAlgorithmUpgrade AlgorithmUpgrade = SpAlgorithmUpgrade::None;
    SpPixels Texture;
    std::vector<SpSource> Sources;
    std::vector<SpAtlasSprite> Sprites;
};

}  // namespace framework
