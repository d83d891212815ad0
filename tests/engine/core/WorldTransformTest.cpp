/*
 * Checks how local transforms turn into world placement, through a chain of parents and across a
 * change of parent. Each test builds roots and children with the fixture, writes their local
 * transforms, and reads positions, angles and mapped points back through the static functions of
 * WorldTransform. Results are compared within small tolerances, because they come from rounded
 * float arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/core/WorldTransform.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::WorldTransform;

class WorldTransformTest : public uitest::UiFixture {};

TEST_F(WorldTransformTest, LocalWorldRoundTripsThroughParentChain) {
    auto* a = Root("a");
    a->transform = {2.f, 3.f, 1.f, 90.f, 2.f, 2.f, 1.f};
    auto* b = a->CreateChild("b");
    b->transform = {1.f, 0.f, 0.5f, 45.f, 1.f, 0.5f, 1.f};
    // b's origin: a maps (1, 0) by scale 2 and a quarter turn to (0, 2), plus (2, 3).
    uitest::ExpectNear({WorldTransform::Position(*b).x, WorldTransform::Position(*b).y}, {2.f, 5.f});
    EXPECT_NEAR(WorldTransform::Position(*b).z, 1.5f, 1e-4f);
    // Angles add up along the chain: 90 from a plus 45 from b.
    EXPECT_NEAR(WorldTransform::RotationZ(*b), 135.f, 1e-3f);

    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 3}, {-4.5f, 0.25f, -1}, {100, -100, 0}};
    for (const Vec3& p : points) {
        // For (1, 2), b's scale and turn give about (0, 1.41), its offset makes that (1, 1.41),
        // and a then maps it to about (-0.83, 5).
        const Vec3 w = WorldTransform::TransformPoint(*b, p);
        const Vec3 back = WorldTransform::InverseTransformPoint(*b, w);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
    }
    // The target is a world position, so b's local one has to undo a: (-7, 11) less (2, 3) is (-9,
    // 8), turned back a quarter (8, 9), halved (4, 4.5).
    WorldTransform::SetPosition(*b, {-7.f, 11.f, 4.f});
    const Vec3 now = WorldTransform::Position(*b);
    EXPECT_NEAR(now.x, -7.f, 1e-3f);
    EXPECT_NEAR(now.y, 11.f, 1e-3f);
    EXPECT_NEAR(now.z, 4.f, 1e-3f);
}

TEST_F(WorldTransformTest, ReparentKeepsWorldPlacement) {
    struct Case {
        const char* name;
        engine::Transform from, to, child;
    };
    // Each scale here is uniform, a pure mirror, or applied to an unrotated child, so no row
    // brings in shear. In "scaled target" the child's world (3, 3) becomes local (1, 0.5) under
    // the new parent.
    const std::vector<Case> cases = {
        {"translate only", {1, 2, 0, 0, 1, 1, 1}, {-3, 5, 0, 0, 1, 1, 1}, {0.5f, 0.5f, 0, 0, 1, 1, 1}},
        {"rotated pivot", {0, 0, 0, 30, 1, 1, 1}, {4, -1, 0, -75, 1, 1, 1}, {2, 0, 0, 10, 1, 1, 1}},
        {"scaled target", {0, 0, 0, 0, 1, 1, 1}, {1, 1, 0, 0, 2, 4, 1}, {3, 3, 0, 0, 1, 1, 1}},
        {"mirrored", {0, 0, 0, 0, -1, 1, 1}, {0, 0, 0, 90, 0.5f, 0.5f, 1}, {1, 2, 0, 20, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto* from = Root("from");
        from->transform = c.from;
        auto* to = Root("to");
        to->transform = c.to;
        auto* child = from->CreateChild("child");
        child->transform = c.child;
        // Both readings must be taken before the move, which changes what the child's transform is
        // relative to.
        const Vec3 before = WorldTransform::Position(*child);
        const engine::Affine2D m0 = WorldTransform::LocalToWorld(*child);
        WorldTransform::SetParentKeepWorld(*child, to);
        ASSERT_EQ(child->Parent(), to) << c.name;
        const Vec3 after = WorldTransform::Position(*child);
        EXPECT_NEAR(after.x, before.x, 1e-3f) << c.name;
        EXPECT_NEAR(after.y, before.y, 1e-3f) << c.name;
        // Without shear the whole placement survives, not only the origin.
        const Vec2 probe0 = m0.Apply({1.f, 1.f});
        const Vec2 probe1 = WorldTransform::LocalToWorld(*child).Apply({1.f, 1.f});
        uitest::ExpectNear(probe1, probe0, 1e-3f, c.name);
        WorldTransform::SetParentKeepWorld(*child, nullptr);
        EXPECT_EQ(child->Parent(), nullptr);
        uitest::ExpectNear({WorldTransform::Position(*child).x, WorldTransform::Position(*child).y}, {before.x, before.y},
                           1e-3f, c.name);
    }
}

}  // namespace
