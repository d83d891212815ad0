#pragma once
// One source image on its way into the atlas: its pixels, its padded cell
// (W x H, the image plus PadSize on every side) and, once packed, the cell's
// corner (X, Y) in the atlas.

#include <memory>
#include <string>
#include <vector>

#include "framework/atlas/SpAtlas.h"

namespace framework {

class SpTexture {
public:
    std::string Name;
    SpSource Source;
    std::shared_ptr<SpPixels> Pixels = std::make_shared<SpPixels>();
    SpVector4 Border;  // left, bottom, right, top
    SpVector2 Pivot;   // fractions of the image
    int X = 0, Y = 0;
    int W = 0, H = 0;
    std::vector<SpSprite> SpriteList;

    int R() const { return X + W; }
    int T() const { return Y + H; }
    int PadSize() const { return Source.PadSize; }

    // Trims transparent edges when the source asks for trimming with the
    // transparent pad style, keeping the pivot on the same image point and
    // shrinking Border; then sets the cell size W, H from the pixels and the
    // padding (always, trimmed or not).
    void Trim();

    // The W x H cell: the image offset by PadSize, the ring filled per the
    // source's pad style.
    SpPixels ExpandedPixels() const;
    // Writes the cell into the atlas at (X, Y).
    void PasteInto(SpPixels& atlas) const;

    // The image's place inside its cell, in atlas pixels.
    SpRect Rect() const;
    // A sprite of SpriteList in atlas pixels; (0, 0, 0, 0) for one not in it.
    SpRect GetRectOfSprite(const SpSprite& sprite) const;

    // Same name, source, pixels (shared, not copied), border, pivot, position
    // and size, and its own list holding the same sprites.
    SpTexture GetClone() const;
};

}  // namespace framework
