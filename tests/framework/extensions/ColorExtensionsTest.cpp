/*
 * Pins down the colour helpers: comparison within a tolerance, conversion to bytes and hex text,
 * and wrapping text in colour tags. The cases sit close to the limits, where a change of rounding,
 * clamping or comparison would show first.
 */
#include "framework/extensions/ColorExtensions.h"

#include <gtest/gtest.h>

#include "framework/extensions/CustomExtensions.h"

namespace framework {
namespace {

TEST(ColorExtensions, SameColourWithinTolerance) {
    const engine::Color base{0.5f, 0.5f, 0.5f, 1.f};
    struct Case {
        engine::Color other;
        bool same;
    };
    // Each case moves a single channel off the base: 0.509 is 0.009 away and passes, 0.511 is
    // 0.011 away and fails. None sits exactly on 0.01, where float rounding would decide.
    const Case cases[] = {
        {{0.509f, 0.5f, 0.5f, 1.f}, true},  {{0.511f, 0.5f, 0.5f, 1.f}, false}, {{0.5f, 0.491f, 0.5f, 1.f}, true},
        {{0.5f, 0.5f, 0.489f, 1.f}, false}, {{0.5f, 0.5f, 0.5f, 0.991f}, true}, {{0.5f, 0.5f, 0.5f, 0.989f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorExtensions::IsIdentical(base, c.other, 0.01f), c.same)
            << c.other.r << " " << c.other.g << " " << c.other.b << " " << c.other.a;
    }
    EXPECT_TRUE(ColorExtensions::IsIdenticalNoAlpha(base, {0.5f, 0.5f, 0.5f, 0.f}, 0.01f));
    EXPECT_FALSE(ColorExtensions::IsIdenticalNoAlpha(base, {0.52f, 0.5f, 0.5f, 1.f}, 0.01f));
    EXPECT_TRUE(ColorExtensions::IsIdentical(engine::Color32{1, 2, 3, 4}, engine::Color32{1, 2, 3, 4}));
    EXPECT_TRUE(ColorExtensions::IsIdenticalNoAlpha(engine::Color32{1, 2, 3, 4}, engine::Color32{1, 2, 3, 9}));
}

TEST(ColorExtensions, SaveFormatAndTags) {
    // 0.5 * 255 = 127.5 is cut to 127, which is 7F, and alpha is left out of the text.
    EXPECT_EQ(ColorExtensions::ToRGBHex({1.f, 0.5f, 0.f, 0.3f}), "#FF7F00");
    // Six digits carry no alpha, so the colour comes back opaque.
    EXPECT_EQ(ColorExtensions::HexStringToColor("#FF7F00").a, 1.f);
    EXPECT_EQ(ColorExtensions::AsByte(0.5f), 127);
    // Values outside 0 to 1 are clamped before they become a byte.
    EXPECT_EQ(ColorExtensions::AsByte(7.f), 255);
    EXPECT_EQ(ColorExtensions::AsByte(-1.f), 0);
    EXPECT_EQ(ColorExtensions::WithAlpha({1, 1, 1, 1}, 0.25f).a, 0.25f);
    // Not clamped, unlike AsByte: 0.9 + 0.5 stays 1.4.
    EXPECT_FLOAT_EQ(ColorExtensions::IncreaseAlpha({1, 1, 1, 0.9f}, 0.5f).a, 1.4f);
    EXPECT_EQ(ColorExtensions::AsHexColoredText("NOT Initialized", "#FF0000"), "<color=#FF0000>NOT Initialized</color>");
    EXPECT_EQ(CustomExtensions::AsHexColoredText("x", "#00FF00"), "<color=#00FF00>x</color>");
}

}  // namespace
}  // namespace framework
