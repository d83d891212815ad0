/*
 * Places box and polygon colliders on scene objects and queries them through static Physics2D
 * calls, which find the colliders without being given them. The checks cover hit order, distances,
 * cast length, point picks and deactivated objects.
 */
#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/Physics2D.h"
#include "engine/scene2d/PolygonCollider2D.h"

namespace {

using engine::Physics2D;

class Physics2DTest : public uitest::UiFixture {};

TEST_F(Physics2DTest, FirstHitIsNearestAndAllHitsAreSorted) {
    // Created before the nearer object, so creation order cannot pass for order by distance.
    auto* far = Root("far");
    far->transform.x = 10.f;
    far->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    auto* near = Root("near");
    near->transform.x = 4.f;
    near->transform.rotationZ = 45.f;
    near->AddComponent<engine::BoxCollider2D>()->size = {std::sqrt(2.f), std::sqrt(2.f)};  // a diamond, tips at x 3 and 5
    auto* tri = Root("tri");
    tri->AddComponent<engine::PolygonCollider2D>()->points = {{6, -1}, {8, -1}, {7, 1}};
    auto* off = Root("off");
    off->transform.y = 5.f;
    off->AddComponent<engine::BoxCollider2D>();

    const auto first = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->Owner(), near);
    EXPECT_NEAR(first.distance, 3.f, 1e-4f);
    EXPECT_NEAR(first.point.x, 3.f, 1e-4f);
    EXPECT_LT(first.normal.x, 0.f);

    // The direction has length 2, yet distances and the limit of 20 stay in world units.
    const auto all = Physics2D::RaycastAll({0, 0}, {2, 0}, 20.f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->Owner(), near);
    EXPECT_EQ(all[1].collider->Owner(), tri);
    EXPECT_EQ(all[2].collider->Owner(), far);
    // The edge from (6, -1) to (7, 1) crosses y = 0 at x = 6.5.
    EXPECT_NEAR(all[1].distance, 6.5f, 1e-4f);
    // The far box spans x 9 to 11, so it is entered at 9.
    EXPECT_NEAR(all[2].fraction, 9.f / 20.f, 1e-4f);

    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 5.f).size(), 1u) << "distance limits the cast";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    // Taps: a zero-length cast picks what contains the point; a ray from
    // inside hits at its origin.
    const auto tap = Physics2D::Raycast({10.5f, 0.5f}, {0, 0});
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap.collider->Owner(), far);
    EXPECT_FLOAT_EQ(tap.distance, 0.f);
    // Offsets from the centre add up to 0.9 + 0.8 = 1.7, and the diamond ends at 1.
    EXPECT_FALSE(Physics2D::Raycast({3.1f, 0.8f}, {0, 0})) << "inside the box's bounds, outside the diamond";
    EXPECT_EQ(Physics2D::OverlapPoint({7, 0})->Owner(), tri);

    near->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->Owner(), tri);
}

}  // namespace
