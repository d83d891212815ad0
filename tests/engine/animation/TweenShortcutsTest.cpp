/*
 * Drives the ready-made tween helpers on plain local variables and checks the path they take as
 * well as the value they end on. Each variable is wrapped in a getter and setter pair and handed
 * to a helper with the fixture's manager, and the fixture then steps that manager. Since the
 * tweens refer to the locals, they are stepped to their end or killed before those locals go away.
 * Paths that are hard to predict, such as punch and shake, are sampled in update callbacks and
 * checked against bounds.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/TweenTestSupport.h"

namespace engine {
namespace {

using testing::TweenFixture;
using TweenShortcutsTest = TweenFixture;

// Makes a property that reads and writes the given variable by reference. The variable must stay
// alive for as long as a tween uses the property.
template <class T>
TweenProperty<T> Bind(T& value) {
    return {[&value] { return value; }, [&value](T v) { value = v; }};
}

TEST_F(TweenShortcutsTest, RotateToTakesTheShortWayOrFullTurns) {
    struct Case {
        float from, to;
        RotateMode mode;
        float halfway;
    };
    // Shortest picks the smaller turn and may leave the 0 to 360 range. From 350 to 10 is +20, so
    // halfway is 360; from 10 to 350 is -20, so halfway is 0. A target of 720 is the same angle as
    // 0, so Shortest does not move, while FullTurns is at 360 halfway.
    const std::vector<Case> cases = {
        {350.f, 10.f, RotateMode::Shortest, 360.f},
        {10.f, 350.f, RotateMode::Shortest, 0.f},
        {0.f, 720.f, RotateMode::FullTurns, 360.f},
        {0.f, 720.f, RotateMode::Shortest, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        float z = c.from;
        RotateTo(Bind(z), c.to, 1.f, c.mode, {}, manager).SetEase(Ease::Linear);
        Steps(30);
        EXPECT_NEAR(z, c.halfway, 1e-2f);
        // Runs the tween to its end before z goes out of scope, as the setter refers to z.
        Steps(30);
    }
}

TEST_F(TweenShortcutsTest, FadeToChangesOnlyAlpha) {
    Color tint{0.2f, 0.4f, 0.6f, 1.f};
    FadeTo(Bind(tint), 0.f, 0.5f, {}, manager).SetEase(Ease::Linear);
    Steps(15);
    // A fade that wrote back the whole colour from its start would reset red to 0.2. The final
    // check needs the new 0.9 to survive.
    tint.r = 0.9f;  // another writer changes the colour meanwhile
    Steps(15);
    EXPECT_EQ(tint, (Color{0.9f, 0.4f, 0.6f, 0.f}));
    float alpha = 0.f;
    // The same helper also takes a plain float, which is then itself the alpha.
    FadeTo(Bind(alpha), 1.f, 0.5f, {}, manager);
    Steps(30);
    EXPECT_FLOAT_EQ(alpha, 1.f);
}

TEST_F(TweenShortcutsTest, PunchSpringsOutAndReturnsToTheStart) {
    Vec3 scale{1.f, 1.f, 1.f};
    // The starting extremes lie outside the expected range, so the first update replaces both.
    float peak = 0.f, low = 10.f;
    PunchScale(Bind(scale), Vec3{0.5f, 0.5f, 0.f}, 1.f, 5, 0.5f, {}, manager).OnUpdate([&] {
        peak = std::max(peak, scale.x);
        low = std::min(low, scale.x);
    });
    Steps(60);
    // The comparison is exact: no rest of the swing may remain on the scale.
    EXPECT_EQ(scale, (Vec3{1.f, 1.f, 1.f}));
    EXPECT_GT(peak, 1.3f);
    EXPECT_LT(low, 1.f);
    // With a punch of 0.5 and an elasticity of 0.5, a backward swing may reach 0.25 below the
    // start, so x stays above 0.75.
    EXPECT_GT(low, 1.f - 0.5f * 0.5f);  // backward swings limited by the elasticity
}

TEST_F(TweenShortcutsTest, ShakeIsDeterministicPerSeedAndEndsAtTheStart) {
    // Runs one whole shake on a fresh position and returns the position seen at each update. The
    // shake lasts 30 frames, so the 40 steps finish it before p and samples go away.
    auto path = [&](std::uint32_t seed, bool snapping) {
        Vec3 p{5.f, 5.f, 0.f};
        std::vector<Vec3> samples;
        ShakePosition(Bind(p), 0.5f, Vec3{2.f, 3.f, 0.f}, 20, 90.f, snapping, true, seed, {}, manager).OnUpdate([&] {
            samples.push_back(p);
        });
        Steps(40);
        EXPECT_EQ(p, (Vec3{5.f, 5.f, 0.f}));
        return samples;
    };
    const auto a = path(7, false);
    const auto b = path(7, false);
    const auto c = path(8, false);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float maxDx = 0.f;
    for (const Vec3& v : a) {
        // The limits below would also hold for a position that never moved. Tracking the largest
        // offset lets the test demand real movement.
        maxDx = std::max(maxDx, std::abs(v.x - 5.f));
        EXPECT_LE(std::abs(v.x - 5.f), 2.f + 1e-4f);
        EXPECT_LE(std::abs(v.y - 5.f), 3.f + 1e-4f);
        // The strength on z is 0, so that axis must not move at all.
        EXPECT_EQ(v.z, 0.f);
    }
    EXPECT_GT(maxDx, 0.5f);
    // With snapping on, each sampled x has to be a whole number.
    for (const Vec3& v : path(7, true)) EXPECT_EQ(v.x, std::round(v.x));
}

TEST_F(TweenShortcutsTest, ShortcutsCarryTheirTarget) {
    Object owner;
    Vec3 position{}, scale{1.f, 1.f, 1.f};
    Vec2 anchored{}, size{100.f, 50.f};
    MoveTo(Bind(position), Vec3{1.f, 2.f, 3.f}, 1.f, &owner, manager);
    ScaleTo(Bind(scale), Vec3{2.f, 2.f, 2.f}, 1.f, &owner, manager);
    AnchorPosTo(Bind(anchored), Vec2{10.f, 20.f}, 1.f, &owner, manager);
    SizeTo(Bind(size), Vec2{200.f, 100.f}, 1.f, &owner, manager);
    Steps(60);
    EXPECT_EQ(position, (Vec3{1.f, 2.f, 3.f}));
    EXPECT_EQ(size, (Vec2{200.f, 100.f}));
    SizeTo(Bind(size), Vec2{0.f, 0.f}, 1.f, &owner, manager);
    MoveTo(Bind(position), Vec3{}, 1.f, &owner, manager);
    // The four earlier tweens are finished after 60 frames and are not counted, which leaves the
    // two just made. Killing with completion puts their end values in place at once.
    EXPECT_EQ(manager.Kill(&owner, true), 2);
    EXPECT_EQ(size, (Vec2{0.f, 0.f}));
    EXPECT_EQ(anchored, (Vec2{10.f, 20.f}));
}

}  // namespace
}  // namespace engine
