#pragma once
// An RGBA image in memory, row by row from row 0 (the bottom row); the pixel
// (x, y) is at x + y * width.

#include <vector>

#include "framework/atlas/SpAtlasTypes.h"

namespace framework {

class SpPixels {
public:
    SpPixels() = default;
    // All pixels transparent black. A negative size throws std::out_of_range.
    SpPixels(int width, int height);
    // Adopts `pixels`, which must hold width * height colours
    // (std::invalid_argument otherwise; std::out_of_range for a negative size).
    SpPixels(int width, int height, std::vector<SpColor32> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<SpColor32>& pixels() const { return pixels_; }

    // Throws std::out_of_range outside the image.
    SpColor32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, SpColor32 colour);
    // (0, 0, 0, 0) outside the image.
    SpColor32 GetPixelTransparent(int x, int y) const;
    // The nearest pixel inside the image (coordinates clamped to the edges).
    // An empty image gives transparent black.
    SpColor32 GetPixelClamp(int x, int y) const;
    // Same as GetPixelClamp: the padding "repeat" style extends the edge, it
    // does not wrap around.
    SpColor32 GetPixelRepeat(int x, int y) const;

    // Copies every pixel (i, j) of `source` to (x + i, y + j); pixels that
    // would land outside this image are dropped.
    void SetPixels(int x, int y, const SpPixels& source);
    void Fill(SpColor32 colour);

    // The part (x, y, w, h); parts outside the image read transparent.
    SpPixels GetSubset(int x, int y, int w, int h) const;

    // Trims fully transparent (alpha 0) columns and rows from the edges.
    // Columns go first (left, then right), then rows over the kept columns
    // (bottom, then top). Each trimmed line lowers the matching side of
    // `border` by one while that side is above 0. `trimmedRect` receives the
    // kept part; a fully transparent image gives an empty one.
    SpPixels GetTrimmed(SpRect& trimmedRect, SpVector4& border) const;

    // Quarter turns counter-clockwise (90) and clockwise (270), y up.
    SpPixels Rotated90() const;
    SpPixels Rotated270() const;
    SpPixels FlippedHorizontally() const;
    SpPixels FlippedVertically() const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int width_ = 0;
    int height_ = 0;
    std::vector<SpColor32> pixels_;
};

}  // namespace framework
