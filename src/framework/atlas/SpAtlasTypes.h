#pragma once
// Small value types shared by the sprite atlas packer. Everything here is
// plain std: the packer is an offline tool and never runs inside the game.
//
// Images use y up: row 0 is the bottom row, so a border is (left, bottom,
// right, top) and a pivot (0, 0) is the bottom-left corner.

#include <cstdint>

namespace framework {

enum class SpFlag { None = 0, JustCreated = 1, MarkedForDestruction = 2 };

// How a texture's padding ring is filled: left transparent, or copied from
// the nearest edge pixel. Repeat samples like Clamp (it does not wrap).
enum class SpPadStyle { Transparent = 0, Clamp = 1, Repeat = 2 };

// Optional refinements of the free-rectangle packer.
enum class SpAlgorithmUpgrade { None = 0, SortChildrenOnSubdivide = 1, TryPackBestChild = 2, All = 3 };

struct SpColor32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const SpColor32&) const = default;
};

struct SpVector2 {
    float x = 0.f, y = 0.f;
    bool operator==(const SpVector2&) const = default;
};

// Borders: x left, y bottom, z right, w top.
struct SpVector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    bool operator==(const SpVector4&) const = default;
};

// An integer rectangle by corner and size.
struct SpRect {
    int x = 0, y = 0, w = 0, h = 0;
    int r() const { return x + w; }
    int t() const { return y + h; }
    bool operator==(const SpRect&) const = default;
};

struct SpHelper {
    // a / b, or 0 when b is 0 (a degenerate image has no meaningful fraction).
    static float Divide(float a, float b) { return b == 0.f ? 0.f : a / b; }
};

}  // namespace framework
