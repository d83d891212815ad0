/*
 * Stores an image as one flat array and offers the pixel reads, copies, trims and turns the atlas
 * packer needs. The checked accessors throw outside the image, while the transparent and clamped
 * reads accept any coordinates, which lets callers sample a padding ring without testing bounds.
 * Operations that yield an image build a new one and leave the source as it was; SetPixel,
 * SetPixels and Fill write in place.
 */
#include "framework/atlas/SpPixels.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace framework {

namespace {
// Must run before the sizes are cast to size_t, where -1 would turn into a huge count. Zero is
// allowed and gives an empty image.
void CheckSize(int width, int height) {
    if (width < 0 || height < 0)
        throw std::out_of_range("image size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is negative");
}
}  // namespace

SpPixels::SpPixels(int width, int height) {
    CheckSize(width, height);
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), SpColor32{});
}

SpPixels::SpPixels(int width, int height, std::vector<SpColor32> pixels) {
    CheckSize(width, height);
    // Checked before any member is set, since every later index relies on the array holding
    // exactly width * height colours.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("pixel count does not match the image size");
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

SpColor32 SpPixels::GetPixel(int x, int y) const {
    if (!Inside(x, y))
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the image");
    return pixels_[static_cast<std::size_t>(x + y * width_)];
}

void SpPixels::SetPixel(int x, int y, SpColor32 colour) {
    if (!Inside(x, y))
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the image");
    pixels_[static_cast<std::size_t>(x + y * width_)] = colour;
}

SpColor32 SpPixels::GetPixelTransparent(int x, int y) const {
    return Inside(x, y) ? pixels_[static_cast<std::size_t>(x + y * width_)] : SpColor32{};
}

SpColor32 SpPixels::GetPixelClamp(int x, int y) const {
    // An empty image has no nearest pixel, and std::clamp is undefined when its upper bound (-1
    // here) is below the lower.
    if (width_ == 0 || height_ == 0) return {};
    // In an image 10 wide, x = -3 reads column 0 and x = 12 reads column 9.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(x + y * width_)];
}

SpColor32 SpPixels::GetPixelRepeat(int x, int y) const { return GetPixelClamp(x, y); }

// Bounds are tested per target pixel, so the position may be negative: at x = -2 the first two
// source columns are dropped. Transparent source pixels overwrite too, as nothing is blended.
void SpPixels::SetPixels(int x, int y, const SpPixels& source) {
    for (int j = 0; j < source.height_; ++j)
        for (int i = 0; i < source.width_; ++i)
            if (Inside(x + i, y + j))
                pixels_[static_cast<std::size_t>(x + i + (y + j) * width_)] =
                    source.pixels_[static_cast<std::size_t>(i + j * source.width_)];
}

void SpPixels::Fill(SpColor32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

// The corner may lie outside the image, but a negative w or h throws from the constructor.
SpPixels SpPixels::GetSubset(int x, int y, int w, int h) const {
    SpPixels out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.pixels_[static_cast<std::size_t>(i + j * w)] = GetPixelTransparent(x + i, y + j);
    return out;
}

SpPixels SpPixels::GetTrimmed(SpRect& trimmedRect, SpVector4& border) const {
    auto columnEmpty = [&](int x) {
        for (int y = 0; y < height_; ++y)
            if (pixels_[static_cast<std::size_t>(x + y * width_)].a != 0) return false;
        return true;
    };
    // xMax and yMax are exclusive, so the kept size is simply max - min.
    int xMin = 0, xMax = width_;
    while (xMin < width_ && columnEmpty(xMin)) {
        ++xMin;
        // The border shrinks with the cut but stops at 0: a left border of 3 with five empty
        // columns ends at 0.
        if (border.x > 0) border.x -= 1;
    }
    // The xMax > xMin test ends the scan on a fully transparent image, where xMin has already
    // reached the width.
    while (xMax > xMin && columnEmpty(xMax - 1)) {
        --xMax;
        if (border.z > 0) border.z -= 1;
    }
    // With no columns kept, each row counts as empty, so a clear 4x4 image ends with the rectangle
    // (4, 4, 0, 0).
    auto rowEmpty = [&](int y) {
        for (int x = xMin; x < xMax; ++x)
            if (pixels_[static_cast<std::size_t>(x + y * width_)].a != 0) return false;
        return true;
    };
    int yMin = 0, yMax = height_;
    while (yMin < height_ && rowEmpty(yMin)) {
        ++yMin;
        if (border.y > 0) border.y -= 1;
    }
    while (yMax > yMin && rowEmpty(yMax - 1)) {
        --yMax;
        if (border.w > 0) border.w -= 1;
    }
    trimmedRect = SpRect{xMin, yMin, xMax - xMin, yMax - yMin};
    return GetSubset(trimmedRect.x, trimmedRect.y, trimmedRect.w, trimmedRect.h);
}

// Width and height swap: in a 3x2 image the pixel (2, 0) moves to (1, 2) of a 2x3 result.
SpPixels SpPixels::Rotated90() const {
    // Counter-clockwise with y up: (x, y) goes to (height - 1 - y, x).
    SpPixels out(height_, width_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.SetPixel(height_ - 1 - y, x, GetPixel(x, y));
    return out;
}

// Undoes Rotated90: (1, 2) of that 2x3 image returns to (2, 0).
SpPixels SpPixels::Rotated270() const {
    // Clockwise with y up: (x, y) goes to (y, width - 1 - x).
    SpPixels out(height_, width_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.SetPixel(y, width_ - 1 - x, GetPixel(x, y));
    return out;
}

// Mirrors columns: in a 4-wide image column 0 goes to column 3, and rows stay.
SpPixels SpPixels::FlippedHorizontally() const {
    SpPixels out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.SetPixel(width_ - 1 - x, y, GetPixel(x, y));
    return out;
}

// Mirrors rows, so the bottom row becomes the top one.
SpPixels SpPixels::FlippedVertically() const {
    SpPixels out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.SetPixel(x, height_ - 1 - y, GetPixel(x, y));
    return out;
}

}  // namespace framework
