/*
 * Prepares one image for packing and maps it into the atlas. Trim fixes the pixels and the padded
 * cell size, the packer then sets X and Y, and only after that are the paste and the rectangles
 * meaningful.
 */
#include "framework/atlas/SpTexture.h"

#include <algorithm>

namespace framework {

void SpTexture::Trim() {
    // Other pad styles keep their empty edges, but W and H below are set either way.
    if (Source.Trim && Source.PadStyle == SpPadStyle::Transparent) {
        const float oldW = static_cast<float>(Pixels->width());
        const float oldH = static_cast<float>(Pixels->height());
        SpRect kept;
        auto trimmed = std::make_shared<SpPixels>(Pixels->GetTrimmed(kept, Border));
        // Keeps the pivot on the same image point: 0.5 of width 10, with 4 columns kept from x =
        // 2, becomes (5 - 2) / 4 = 0.75.
        Pivot.x = SpHelper::Divide(Pivot.x * oldW - static_cast<float>(kept.x), static_cast<float>(kept.w));
        Pivot.y = SpHelper::Divide(Pivot.y * oldH - static_cast<float>(kept.y), static_cast<float>(kept.h));
        Pixels = std::move(trimmed);
    }
    W = Pixels->width() + 2 * PadSize();
    H = Pixels->height() + 2 * PadSize();
}

SpPixels SpTexture::ExpandedPixels() const {
    SpPixels out(W, H);
    const int pad = PadSize();
    const bool transparent = Source.PadStyle == SpPadStyle::Transparent;
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i)
            out.SetPixel(i, j,
                         transparent ? Pixels->GetPixelTransparent(i - pad, j - pad)
                                     : Pixels->GetPixelClamp(i - pad, j - pad));
    return out;
}

void SpTexture::PasteInto(SpPixels& atlas) const { atlas.SetPixels(X, Y, ExpandedPixels()); }

SpRect SpTexture::Rect() const { return {X + PadSize(), Y + PadSize(), Pixels->width(), Pixels->height()}; }

SpRect SpTexture::GetRectOfSprite(const SpSprite& sprite) const {
    // Matches on every field, so an altered copy of a sprite gets an empty rectangle.
    if (std::find(SpriteList.begin(), SpriteList.end(), sprite) == SpriteList.end()) return {};
    return {X + PadSize() + sprite.X, Y + PadSize() + sprite.Y, sprite.W, sprite.H};
}

// The clone shares the pixel data through the shared pointer; a later Trim swaps the pointer and
// leaves the other's pixels alone.
SpTexture SpTexture::GetClone() const { return *this; }

}  // namespace framework
