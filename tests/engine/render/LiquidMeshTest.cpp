#include "engine/render/LiquidMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/MeshTestUtil.h"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

LiquidProperties ThreeLayers() {
    LiquidProperties l;
    l.colors[0] = kRed;
    l.colors[1] = kGreen;
    l.colors[2] = kBlue;
    l.ranges[0] = 0.25f;
    l.ranges[1] = 0.5f;
    l.ranges[2] = 0.75f;
    l.fillAmount = 0.75f;
    return l;
}

// Height above the interior's bottom centre, in interior heights, of a
// screen point (the level the bands are cut at).
float LevelOf(Vec2 screen, Vec2 bottom, float interiorScreenHeight) { return (bottom.y - screen.y) / interiorScreenHeight; }

TEST(LiquidMesh, UprightBandsFillTheirShareOfTheInterior) {
    const InteriorProfile box = InteriorProfile::Box(100.f, 200.f);
    Mesh2D m;
    AddLiquid(m, box, {}, ThreeLayers(), 0.0);
    EXPECT_NEAR(meshtest::Area(m, &kRed), 100.f * 50.f, 0.5f);
    EXPECT_NEAR(meshtest::Area(m, &kGreen), 100.f * 50.f, 0.5f);
    EXPECT_NEAR(meshtest::Area(m, &kBlue), 100.f * 50.f, 0.5f);
    for (const auto& v : m.vertices) {
        EXPECT_GE(v.position.y, 50.f - 1e-3f);  // nothing above the fill
        EXPECT_NEAR(v.uv.x, v.position.x / 100.f, 1e-5f);  // textured by the mask
    }
}

TEST(LiquidMesh, SurfaceAndBandEdgesStayLevelWhenTilted) {
    const InteriorProfile box = InteriorProfile::Box(100.f, 200.f);
    // Tilts at which the box still reaches the fill line.
    for (float degrees : {-50.f, -20.f, 15.f, 35.f, 45.f}) {
        const Placement2D place = Placement2D::Trs({300.f, 300.f}, degrees, {1.f, 1.f});
        Mesh2D m;
        AddLiquid(m, box, place, ThreeLayers(), 0.0);
        ASSERT_FALSE(m.Empty()) << degrees;
        const Vec2 bottom = place.Apply({50.f, 200.f});
        float highest = -1e9f;
        for (const auto& v : m.vertices) {
            const float level = LevelOf(v.position, bottom, 200.f);
            EXPECT_LE(level, 0.75f + 1e-4f) << degrees;
            highest = std::max(highest, level);
            // Each band stays between its own level lines.
            if (v.color == kGreen) {
                EXPECT_GE(level, 0.25f - 1e-4f) << degrees;
            } else if (v.color == kBlue) {
                EXPECT_GE(level, 0.5f - 1e-4f) << degrees;
            } else if (v.color == kRed) {
                EXPECT_LE(level, 0.25f + 1e-4f) << degrees;
            }
        }
        EXPECT_NEAR(highest, 0.75f, 1e-3f) << degrees;  // the surface is the fill line
    }
}

TEST(LiquidMesh, ScaleMultiplierAndWaveMoveTheSurface) {
    const InteriorProfile box = InteriorProfile::Box(100.f, 200.f);
    LiquidProperties l = ThreeLayers();
    l.scaleMultiplier = 2.f;  // levels count double: fill 0.75 reaches 3/8 of the height
    Mesh2D scaled;
    AddLiquid(scaled, box, {}, l, 0.0);
    for (const auto& v : scaled.vertices) EXPECT_GE(v.position.y, 200.f - 75.f - 1e-3f);

    l.scaleMultiplier = 1.f;
    l.wave[0] = 1.f;   // one ripple per interior height
    l.wave[1] = 0.1f;  // lifts the surface by up to 0.025
    Mesh2D waving;
    AddLiquid(waving, box, {}, l, 0.3);
    float highest = -1e9f, lowestTop = 1e9f;
    for (const auto& v : waving.vertices) {
        const float level = LevelOf(v.position, {50.f, 200.f}, 200.f);
        EXPECT_LE(level, 0.75f + 0.025f + 1e-4f);
        highest = std::max(highest, level);
    }
    // The surface leaves the flat line somewhere, up and down.
    for (const auto& v : waving.vertices)
        if (v.color == kBlue && LevelOf(v.position, {50.f, 200.f}, 200.f) > 0.7f)
            lowestTop = std::min(lowestTop, LevelOf(v.position, {50.f, 200.f}, 200.f));
    EXPECT_GT(highest, 0.76f);
    EXPECT_LT(lowestTop, 0.74f);
    EXPECT_NEAR(meshtest::Area(waving, &kBlue), 100.f * 50.f, 300.f);  // roughly the same volume
}

TEST(LiquidMesh, NothingDrawsWhenHiddenOrEmpty) {
    const InteriorProfile box = InteriorProfile::Box(100.f, 200.f);
    struct Case { const char* what; LiquidProperties liquid; };
    LiquidProperties hidden = ThreeLayers();
    hidden.alpha = 0.f;
    LiquidProperties empty;  // every slot transparent
    LiquidProperties drained = ThreeLayers();
    drained.fillAmount = -0.1f;
    for (const Case& c : {Case{"alpha 0", hidden}, Case{"no colours", empty}, Case{"below the bottom", drained}}) {
        Mesh2D m;
        AddLiquid(m, box, {}, c.liquid, 0.0);
        EXPECT_TRUE(m.Empty()) << c.what;
    }
    Mesh2D none;
    AddLiquid(none, InteriorProfile{}, {}, ThreeLayers(), 0.0);
    EXPECT_TRUE(none.Empty());
}

TEST(LiquidMesh, ProfileFollowsTheMaskAlpha) {
    // A 20x30 mask: a 10-wide column in rows 5..24 whose last four rows narrow.
    const int w = 20, h = 30;
    std::vector<std::uint8_t> rgba(w * h * 4, 0);
    for (int y = 5; y < 25; ++y) {
        const int inset = y >= 21 ? y - 20 : 0;
        for (int x = 5 + inset; x < 15 - inset; ++x) rgba[(y * w + x) * 4 + 3] = 255;
    }
    const InteriorProfile p = InteriorProfile::FromAlpha(w, h, rgba.data() + 3, w * 4, 4, 4);
    ASSERT_FALSE(p.Empty());
    EXPECT_FLOAT_EQ(p.Top(), 5.f);
    EXPECT_FLOAT_EQ(p.Bottom(), 25.f);
    EXPECT_FLOAT_EQ(p.CentreX(), 10.f);
    for (const auto& row : p.Rows()) {
        const int y = std::min(24, static_cast<int>(row.y));
        const int inset = y >= 21 ? y - 20 : 0;
        EXPECT_FLOAT_EQ(row.left, 5.f + inset) << row.y;
        EXPECT_FLOAT_EQ(row.right, 15.f - inset) << row.y;
    }
    EXPECT_TRUE(InteriorProfile::FromAlpha(w, h, std::vector<std::uint8_t>(w * h * 4, 0).data() + 3, w * 4, 4).Empty());
}

}  // namespace
}  // namespace engine
