#include "engine/render/Mesh2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/MeshTestUtil.h"

namespace engine {
namespace {

TEST(Mesh2D, QuadHonoursPivotRotationAndScale) {
    Mesh2D m;
    // A 40x20 quad pivoted at its centre, turned a quarter counter-clockwise
    // and doubled, standing at (100, 100): it becomes 40 wide and 80 tall.
    mesh::AddQuad(m, Placement2D::Trs({100.f, 100.f}, 90.f, {2.f, 2.f}), {40.f, 20.f}, {0.5f, 0.5f}, {});
    ASSERT_EQ(m.vertices.size(), 4u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& v : m.vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    EXPECT_NEAR(minX, 80.f, 1e-3f);
    EXPECT_NEAR(maxX, 120.f, 1e-3f);
    EXPECT_NEAR(minY, 60.f, 1e-3f);
    EXPECT_NEAR(maxY, 140.f, 1e-3f);
    // Counter-clockwise on screen: the image's top-left corner moves to the bottom-left.
    EXPECT_NEAR(m.vertices[0].position.x, 80.f, 1e-3f);
    EXPECT_NEAR(m.vertices[0].position.y, 140.f, 1e-3f);
    EXPECT_FLOAT_EQ(meshtest::Area(m), 40.f * 80.f);
}

TEST(Mesh2D, NineSliceKeepsCornersAndShrinksOversizedBorders) {
    struct Case { Vec2 size; float expectCornerW, expectCornerH; };
    const Case cases[] = {
        {{300.f, 200.f}, 40.f, 30.f},  // plenty of room: corners at texture size
        {{60.f, 200.f}, 30.f, 30.f},   // too narrow: left+right shrink to fit exactly
        {{300.f, 40.f}, 40.f, 20.f},   // too short: top+bottom shrink
    };
    for (const Case& c : cases) {
        Mesh2D m;
        mesh::AddNineSlice(m, {}, c.size, {0.f, 0.f}, {128.f, 96.f}, {40.f, 30.f, 40.f, 30.f}, {});
        // The first patch is the top-left corner: its far vertex gives its size.
        ASSERT_GE(m.vertices.size(), 4u);
        EXPECT_NEAR(m.vertices[2].position.x, c.expectCornerW, 1e-3f) << c.size.x;
        EXPECT_NEAR(m.vertices[2].position.y, c.expectCornerH, 1e-3f) << c.size.y;
        EXPECT_NEAR(m.vertices[2].uv.x, 40.f / 128.f, 1e-5f);
        EXPECT_NEAR(meshtest::Area(m), c.size.x * c.size.y, 0.05f);
    }
}

TEST(Mesh2D, RadialFillCoversItsShareOfTheRectangle) {
    // Quarter turns from 12 o'clock cover whole quadrants of any rectangle;
    // in between the covered area grows with the amount.
    for (bool clockwise : {true, false}) {
        float previous = -1.f;
        for (float amount : {0.f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.f}) {
            Mesh2D m;
            mesh::AddRadialFill(m, {}, {100.f, 60.f}, {0.f, 0.f}, {}, amount, 0.f, clockwise);
            const float area = meshtest::Area(m);
            const float quarters = amount * 4.f;
            if (quarters == std::floor(quarters)) {
                EXPECT_NEAR(area, 6000.f * amount, 1.f) << amount;
            }
            EXPECT_GT(area, previous) << amount;
            previous = area;
        }
    }
    // A quarter clockwise is the top-right quadrant, anticlockwise the top-left.
    for (bool clockwise : {true, false}) {
        Mesh2D m;
        mesh::AddRadialFill(m, {}, {100.f, 100.f}, {0.f, 0.f}, {}, 0.25f, 0.f, clockwise);
        for (const auto& v : m.vertices) {
            if (clockwise) EXPECT_GE(v.position.x, 50.f - 1e-3f);
            else EXPECT_LE(v.position.x, 50.f + 1e-3f);
            EXPECT_LE(v.position.y, 50.f + 1e-3f);
        }
    }
}

TEST(Mesh2D, LineIsAStripOfTheGivenWidthWithColourAlongIt) {
    Mesh2D m;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    mesh::AddLine(m, {{0, 0}, {100, 0}, {100, 100}}, 10.f, red, blue);
    EXPECT_EQ(m.indices.size(), 12u);
    EXPECT_NEAR(meshtest::Area(m), 2000.f, 60.f);  // two 100x10 segments, the joint mitred
    EXPECT_EQ(m.vertices.front().color, red);
    EXPECT_EQ(m.vertices[m.vertices.size() - 2].color, blue);
    Mesh2D none;
    mesh::AddLine(none, {{5, 5}}, 10.f, red, blue);
    EXPECT_TRUE(none.Empty());
}

TEST(Mesh2D, GradientRunsAlongItsDirection) {
    const Color a{1, 0, 0, 1}, b{0, 1, 0, 1};
    Mesh2D v, h;
    mesh::AddGradient(v, {}, {10, 10}, {0, 0}, a, b, GradientDirection::Vertical);
    mesh::AddGradient(h, {}, {10, 10}, {0, 0}, a, b, GradientDirection::Horizontal);
    EXPECT_EQ(v.vertices[1].color, a);  // top-right
    EXPECT_EQ(v.vertices[3].color, b);  // bottom-left
    EXPECT_EQ(h.vertices[1].color, b);
    EXPECT_EQ(h.vertices[3].color, a);
}

}  // namespace
}  // namespace engine
