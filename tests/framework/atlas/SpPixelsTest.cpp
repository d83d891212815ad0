/*
 * Checks reading, trimming and turning a pixel buffer, and the padded atlas cell that SpTexture
 * builds around one. Coordinates start at the bottom-left, with y going up. Trimming reports the
 * kept rectangle and shrinks the sprite border to match, while a cell adds a pad ring, so its
 * rectangles are offset by the pad size.
 */
#include "framework/atlas/SpPixels.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "framework/atlas/SpTexture.h"

namespace framework {
namespace {

constexpr SpColor32 kRed{255, 0, 0, 255};
constexpr SpColor32 kBlue{0, 0, 255, 255};

TEST(SpPixels, SamplingOutsideAndBadSizes) {
    EXPECT_THROW(SpPixels(-1, 2), std::out_of_range);
    SpPixels p(2, 2);
    p.SetPixel(0, 0, kRed);
    p.SetPixel(1, 1, kBlue);
    EXPECT_EQ(p.GetPixelTransparent(-1, 0), SpColor32{});
    EXPECT_EQ(p.GetPixelClamp(-5, -5), kRed);
    EXPECT_EQ(p.GetPixelRepeat(7, 9), kBlue);  // clamps, does not wrap
    EXPECT_THROW(p.GetPixel(2, 0), std::out_of_range);
    // With no pixels there is nothing to clamp to, so the default colour comes back instead of an
    // exception.
    EXPECT_EQ(SpPixels(0, 0).GetPixelClamp(0, 0), SpColor32{});
}

TEST(SpPixels, TrimShrinksBorderPerSide) {
    struct Case {
        const char* name;
        int w, h;
        SpRect opaque;    // the only opaque area
        SpRect expected;  // trimmed rectangle
    };
    const std::vector<Case> cases = {
        {"centre", 8, 6, {2, 1, 3, 2}, {2, 1, 3, 2}},
        {"touches edges", 4, 4, {0, 0, 4, 4}, {0, 0, 4, 4}},
        {"single pixel top right", 5, 5, {4, 4, 1, 1}, {4, 4, 1, 1}},
        {"fully transparent", 3, 3, {0, 0, 0, 0}, {3, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpPixels p(c.w, c.h);
        for (int y = c.opaque.y; y < c.opaque.t(); ++y)
            for (int x = c.opaque.x; x < c.opaque.r(); ++x) p.SetPixel(x, y, kRed);
        // Sides are x left, y bottom, z right, w top. Each loses as much as was cut from that side
        // and stops at 0: "centre" loses 2 columns on the left, so 1 becomes 0, not -1.
        SpVector4 border{1, 1, 1, 1};
        SpRect rect;
        SpPixels trimmed = p.GetTrimmed(rect, border);
        EXPECT_EQ(rect, c.expected);
        EXPECT_EQ(trimmed.width(), c.expected.w);
        EXPECT_EQ(trimmed.height(), c.expected.h);
        EXPECT_EQ(border.x, c.expected.x > 0 ? 0.f : 1.f);
        // A fully transparent image trims to nothing: the left edge runs up to the width, giving x
        // = 3, and there is no pixel left to read.
        if (c.expected.w > 0) {
            EXPECT_EQ(border.z, c.expected.r() < c.w ? 0.f : 1.f);
            EXPECT_EQ(border.y, c.expected.y > 0 ? 0.f : 1.f);
            EXPECT_EQ(border.w, c.expected.t() < c.h ? 0.f : 1.f);
            EXPECT_EQ(trimmed.GetPixel(0, 0), kRed);
        }
    }
}

TEST(SpPixels, TurnsAndFlips) {
    // A quarter turn makes this 2 x 3, so x = 1 is then the last column and y = 2 the top row.
    SpPixels p(3, 2);
    p.SetPixel(0, 0, kRed);  // bottom-left
    EXPECT_EQ(p.Rotated90().GetPixel(1, 0), kRed);   // counter-clockwise: to bottom-right
    EXPECT_EQ(p.Rotated270().GetPixel(0, 2), kRed);  // clockwise: to top-left
    EXPECT_EQ(p.FlippedHorizontally().GetPixel(2, 0), kRed);
    EXPECT_EQ(p.FlippedVertically().GetPixel(0, 1), kRed);
    EXPECT_EQ(p.Rotated90().Rotated270().pixels(), p.pixels());
}

TEST(SpTexture, PaddingStylesAndRects) {
    SpTexture t;
    t.Source.PadSize = 1;
    t.Source.PadStyle = SpPadStyle::Clamp;
    t.Pixels = std::make_shared<SpPixels>(2, 1);
    t.Pixels->SetPixel(0, 0, kRed);
    t.Pixels->SetPixel(1, 0, kBlue);
    t.Trim();  // clamp style never trims; only sizes the cell
    // The pad goes on both sides: 2 + 2 x 1 = 4 and 1 + 2 x 1 = 3.
    EXPECT_EQ(std::pair(t.W, t.H), std::pair(4, 3));
    SpPixels cell = t.ExpandedPixels();
    // Clamp copies the nearest edge pixel into the ring, so the corners show red and blue.
    EXPECT_EQ(cell.GetPixel(0, 0), kRed);
    EXPECT_EQ(cell.GetPixel(3, 2), kBlue);
    t.Source.PadStyle = SpPadStyle::Transparent;
    // The style is read on expansion, so changing it needs no new Trim().
    EXPECT_EQ(t.ExpandedPixels().GetPixel(0, 0), SpColor32{});

    t.X = 10;
    t.Y = 20;
    EXPECT_EQ(t.Rect(), (SpRect{11, 21, 2, 1}));
    SpSprite s{"s", {}, {}, 1, 0, 1, 1};
    // A sprite the texture does not list gets an empty rectangle.
    EXPECT_EQ(t.GetRectOfSprite(s), SpRect{});
    t.SpriteList.push_back(s);
    // Cell position plus pad plus the sprite's own offset: 10 + 1 + 1 = 12 and 20 + 1 + 0 = 21.
    EXPECT_EQ(t.GetRectOfSprite(s), (SpRect{12, 21, 1, 1}));
    SpTexture clone = t.GetClone();
    EXPECT_EQ(clone.Pixels, t.Pixels);  // shared
    clone.SpriteList.clear();
    EXPECT_EQ(t.SpriteList.size(), 1u);
}

}  // namespace
}  // namespace framework
