/*
 * Checks single tweens from creation to release by stepping a manager and looking at values,
 * callback counts and frame numbers. A tween reads its start value through a getter when it first
 * advances, writes through a setter on later frames and then completes, is killed or loses its
 * target. Time comes from the fixture's steps, which by default are a sixtieth of a second, so a
 * duration in seconds times 60 gives the frame to expect. The fixture also collects warnings,
 * which some tests count. Handles are used after their tween has ended to show that they then do
 * nothing.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/animation/TweenManager.h"
#include "engine/TweenTestSupport.h"

namespace engine {
namespace {

using testing::TweenFixture;
using TweenTest = TweenFixture;

// A float with a getter and setter for the manager. Both closures capture this, so a box must not
// be moved or destroyed while a tween still uses it.
struct FloatBox {
    float value = 0.f;
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) { value = v; };
    }
};

TEST_F(TweenTest, PlaysFromCurrentValueAtNextAdvanceAndCompletesOnTime) {
    FloatBox box{2.f};
    int starts = 0, updates = 0, completes = 0;
    TweenHandle t = manager.To(box.Get(), box.Set(), 4.f, 0.5f)
                        .SetEase(Ease::Linear)
                        .OnStart([&] { ++starts; })
                        .OnUpdate([&] { ++updates; })
                        .OnComplete([&] { ++completes; });
    box.value = 3.f;  // the start value is read when the tween starts, not when it is made
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(starts, 0);
    // Half of the 30 frames on a linear path from 3 to 4 gives 3.5. A start value taken at
    // creation would give 3 here, halfway from 2 to 4.
    Steps(15);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(box.value, 3.5f, 1e-4f);
    // Frame 29 is the last one before the end, so completion must not have fired yet.
    Steps(14);
    EXPECT_EQ(completes, 0);
    Step();
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(box.value, 4.f);
    // One update per frame, the finishing frame included.
    EXPECT_EQ(updates, 30);
    EXPECT_FALSE(t.IsActive());
    // A finished tween must not complete a second time when the manager goes on advancing.
    Steps(5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItHasPassed) {
    FloatBox box;
    int starts = 0;
    manager.To(box.Get(), box.Set(), 1.f, 0.25f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    // 29 frames are just under the 0.5 s delay, so neither the callback nor the value may have
    // changed.
    Steps(29);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(box.value, 0.f);
    Steps(15);  // 44 frames: 0.5 s of delay, then 14 frames of the tween
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(box.value, 14.f / 15.f, 1e-3f);
    Step();
    EXPECT_FLOAT_EQ(box.value, 1.f);

    // A delay used up exactly by a frame (two steps of 0.25 s) starts the
    // tween on that frame, not one later.
    FloatBox exact;
    int exactStarts = 0;
    manager.To(exact.Get(), exact.Set(), 1.f, 0.25f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++exactStarts;
    });
    // The two arguments are the scaled and the unscaled time of the step. A quarter is exact in
    // binary, so two steps add up to the delay with no rounding error.
    Step(0.25f, 0.25f);
    EXPECT_EQ(exactStarts, 0);
    Step(0.25f, 0.25f);
    EXPECT_EQ(exactStarts, 1);
    // The delay has used up the whole frame, so the tween starts with no time left to move.
    EXPECT_EQ(exact.value, 0.f);
    Step(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(exact.value, 1.f);
}

TEST_F(TweenTest, LoopKindsFollowTheirShapeFrameByFrame) {
    struct Case {
        LoopType type;
        int loops;
        // The entries must be in rising frame order, because the loop below checks them with a
        // single forward cursor.
        std::vector<std::pair<int, float>> frameValue;  // value after that many frames
        int completeFrame;
    };
    // The tween runs from 0 to 1 in 30 frames per loop. Yoyo ends at 1 after an odd number of
    // loops and at 0 after an even number. Restart drops from 29/30 to 1/30 across the boundary at
    // frame 30. Incremental adds 1 per loop, so frame 75, two and a half loops in, gives 2.5.
    const std::vector<Case> cases = {
        {LoopType::Yoyo, 3, {{15, 0.5f}, {30, 1.f}, {45, 0.5f}, {60, 0.f}, {75, 0.5f}, {90, 1.f}}, 90},
        {LoopType::Yoyo, 2, {{30, 1.f}, {45, 0.5f}, {60, 0.f}}, 60},
        {LoopType::Restart, 2, {{15, 0.5f}, {29, 29.f / 30.f}, {31, 1.f / 30.f}, {45, 0.5f}, {60, 1.f}}, 60},
        {LoopType::Incremental, 3, {{30, 1.f}, {45, 1.5f}, {75, 2.5f}, {90, 3.f}}, 90},
    };
    for (const Case& c : cases) {
        // Joins loop type and count into one number that tells the cases apart, since the counts
        // are below 10.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        FloatBox box;
        int completeFrame = -1;
        manager.To(box.Get(), box.Set(), 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            completeFrame = frame;
        });
        // The frame counter runs on from case to case, so frames are measured from here.
        const int base = frame;
        std::size_t next = 0;
        // 100 frames go past the longest case, which ends at 90. Each tween is therefore finished
        // before its box goes out of scope.
        for (int f = 1; f <= 100; ++f) {
            Step();
            if (next < c.frameValue.size() && c.frameValue[next].first == f) {
                EXPECT_NEAR(box.value, c.frameValue[next].second, 1e-3f) << "frame " << f;
                ++next;
            }
        }
        EXPECT_EQ(completeFrame - base, c.completeFrame);
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    FloatBox box;
    TweenHandle t = manager.To(box.Get(), box.Set(), 1.f, 0.1f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 600 frames are 10 s, or 100 loops of 0.1 s. The elapsed time counts across all loops and is
    // not reset by each one.
    Steps(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(std::isinf(t.Duration()));
    EXPECT_NEAR(t.Elapsed(), 10.f, 1e-3f);
    t.Kill();
    Step();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresComplete) {
    FloatBox running, delayed, plain;
    int completes = 0, delayedStarts = 0;
    TweenHandle a = manager.To(running.Get(), running.Set(), 5.f, 1.f).OnComplete([&] { ++completes; });
    TweenHandle b = manager.To(delayed.Get(), delayed.Set(), 7.f, 1.f)
                        .SetDelay(3.f)
                        .OnStart([&] { ++delayedStarts; })
                        .OnComplete([&] { ++completes; });
    TweenHandle c = manager.To(plain.Get(), plain.Set(), 9.f, 1.f).OnComplete([&] { ++completes; });
    Steps(10);
    const float stopped = plain.value;
    a.Kill(true);
    // This tween is still in its 3 s delay. Completing it skips the rest of the delay but still
    // fires the start callback before the end.
    b.Kill(true);
    c.Kill(false);
    EXPECT_FLOAT_EQ(running.value, 5.f);
    EXPECT_FLOAT_EQ(delayed.value, 7.f);
    EXPECT_EQ(delayedStarts, 1);
    // The third tween was killed without completion, so it adds nothing to the count and its value
    // stays where it was.
    EXPECT_EQ(completes, 2);
    Steps(60);
    EXPECT_FLOAT_EQ(plain.value, stopped);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(a.IsActive() || b.IsActive() || c.IsActive());
    a.Kill(true);  // a dead handle is harmless
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KillWithCompleteOfEndlessLoopEndsTheCurrentLoop) {
    FloatBox box;
    int completes = 0;
    TweenHandle t = manager.To(box.Get(), box.Set(), 1.f, 0.5f).SetLoops(-1, LoopType::Incremental).OnComplete([&] {
        ++completes;
    });
    // A loop takes 30 frames, so frame 40 lies in the second one. An endless tween has no final
    // value, and completing it goes to the end of the running loop: 1 per loop, so 2.
    Steps(40);  // inside the second loop
    t.Kill(true);
    EXPECT_FLOAT_EQ(box.value, 2.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, GlobalTimeScaleSpeedsUpEveryTweenAndWarnsWhenNotPositive) {
    FloatBox scaled, unscaled;
    int scaledDone = -1, unscaledDone = -1;
    manager.To(scaled.Get(), scaled.Set(), 1.f, 1.f).OnComplete([&] { scaledDone = frame; });
    manager.To(unscaled.Get(), unscaled.Set(), 1.f, 1.f).SetUnscaledTime().OnComplete([&] { unscaledDone = frame; });
    // The factor of 2 also applies to tweens on unscaled time. Both one-second tweens therefore
    // finish on frame 30 instead of frame 60.
    manager.SetTimeScale(2.f);
    EXPECT_TRUE(warnings.empty());
    Steps(40);
    EXPECT_EQ(scaledDone, 30);
    EXPECT_EQ(unscaledDone, 30);

    FloatBox frozen;
    manager.To(frozen.Get(), frozen.Set(), 1.f, 1.f);
    // A scale of 0 brings a warning but is still applied, and the tweens stand still.
    manager.SetTimeScale(0.f);
    ASSERT_EQ(warnings.size(), 1u);
    Steps(10);
    EXPECT_EQ(frozen.value, 0.f);
    manager.SetTimeScale(-1.f);
    EXPECT_EQ(warnings.size(), 2u);
    // A negative scale is stored as given, even though it was warned about.
    EXPECT_FLOAT_EQ(manager.TimeScale(), -1.f);
    Steps(10);  // backwards, but never before the start
    EXPECT_EQ(frozen.value, 0.f);
    manager.SetTimeScale(1.f);
    // Once the scale is positive again the tween moves on, so neither the freeze nor the backward
    // steps ended it.
    Steps(30);
    EXPECT_GT(frozen.value, 0.f);
}

TEST_F(TweenTest, UnscaledTweensFollowTheUnscaledDelta) {
    FloatBox scaled, unscaled;
    manager.To(scaled.Get(), scaled.Set(), 1.f, 1.f).SetEase(Ease::Linear);
    manager.To(unscaled.Get(), unscaled.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetUnscaledTime();
    // The first argument is the scaled delta and the second the unscaled one. With 0 for the
    // first, only the tween set to unscaled time can move.
    for (int i = 0; i < 30; ++i) Step(0.f, 1.f / 60.f);  // the game's own time is paused
    EXPECT_EQ(scaled.value, 0.f);
    EXPECT_NEAR(unscaled.value, 0.5f, 1e-4f);
}

// A target that can be switched off while it is still alive, which separates the disabled case
// from the destroyed one.
class Toggleable : public Object {
public:
    bool enabled = true;
    bool IsActiveAndEnabled() const override { return IsAlive() && enabled; }
};

TEST_F(TweenTest, TweenOfDeadOrDisabledTargetStopsSilently) {
    // Both ways of losing a target must end the same way: the value stays where it was, completion
    // does not fire and no warning is raised.
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        Toggleable owner;
        FloatBox box;
        int completes = 0;
        TweenHandle t = manager.To(box.Get(), box.Set(), 1.f, 0.5f).SetTarget(&owner).OnComplete([&] { ++completes; });
        Steps(5);
        const float reached = box.value;
        EXPECT_GT(reached, 0.f);
        if (destroy) owner.MarkDead();
        else owner.enabled = false;
        // 60 frames are twice the tween's duration, so a tween that was still running would have
        // reached its end by now.
        Steps(60);
        EXPECT_EQ(box.value, reached);
        EXPECT_EQ(completes, 0);
        EXPECT_FALSE(t.IsActive());
        EXPECT_TRUE(warnings.empty());
    }
}

TEST_F(TweenTest, KillByTargetHitsOnlyThatTarget) {
    Object a, b;
    int material = 0;
    FloatBox x, y, z, w;
    manager.To(x.Get(), x.Set(), 1.f, 1.f).SetTarget(&a);
    manager.To(y.Get(), y.Set(), 1.f, 1.f).SetTarget(&a);
    manager.To(z.Get(), z.Set(), 1.f, 1.f).SetTarget(&b);
    // An opaque target is identified by an address alone, so something that is not an Object can
    // also be used to group tweens.
    manager.To(w.Get(), w.Set(), 1.f, 1.f).SetTarget(TweenTarget::Opaque(&material));
    EXPECT_EQ(manager.Kill(&a, true), 2);
    EXPECT_FLOAT_EQ(x.value, 1.f);
    EXPECT_FLOAT_EQ(y.value, 1.f);
    EXPECT_EQ(manager.Kill(TweenTarget::Opaque(&material)), 1);
    // The tweens of this target are already gone, so a second kill finds none.
    EXPECT_EQ(manager.Kill(&a), 0);
    Steps(30);
    EXPECT_EQ(w.value, 0.f);
    EXPECT_GT(z.value, 0.f);
    // Three of the four tweens were killed, and the one on the other object must still be running.
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    FloatBox box;
    box.value = 2.f;
    int done = -1;
    // With a speed-based tween the last argument is units per second. The distance from 2 to 12 is
    // 10, and at 5 per second that takes 2 s, or 120 frames.
    TweenHandle t = manager.To(box.Get(), box.Set(), 12.f, 5.f).SetSpeedBased().OnComplete([&] { done = frame; });
    EXPECT_EQ(t.Duration(), 0.f);  // unknown until it starts
    Step();
    EXPECT_FLOAT_EQ(t.Duration(), 2.f);
    Vec3 p{1.f, 1.f, 0.f};
    int vecDone = -1;
    manager.To([&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{4.f, 5.f, 0.f}, 10.f)
        .SetSpeedBased()
        .OnComplete([&] { vecDone = frame; });
    Steps(150);
    EXPECT_EQ(done, 120);
    // The vector tween is made after frame 1. Its distance is the length of (3, 4), which is 5, so
    // it takes 0.5 s, or 30 frames.
    EXPECT_EQ(vecDone, 1 + 30);  // distance 5 at 10 per second, started at frame 2
    EXPECT_EQ(p, (Vec3{4.f, 5.f, 0.f}));
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    FloatBox box;
    TweenHandle t = manager.To(box.Get(), box.Set(), 1.f, 0.5f).SetEase(Ease::Linear);
    // Pausing before the first advance also holds back the start. The tween remains active but
    // does not count as playing.
    t.Pause();
    Steps(10);
    EXPECT_EQ(box.value, 0.f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    t.Play();
    // 15 frames give half the way, so the 10 paused frames were not counted.
    Steps(15);
    EXPECT_NEAR(box.value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ManualUpdateAndGotoMoveOnlyWhenTold) {
    FloatBox box;
    int completes = 0;
    TweenHandle t =
        manager.To(box.Get(), box.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetManualUpdate().OnComplete([&] {
            ++completes;
        });
    // The manager's frames must leave a manual tween alone; it moves by the calls below.
    Steps(30);
    EXPECT_EQ(box.value, 0.f);
    t.ManualUpdate(0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(box.value, 0.75f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.75f);
    // Jumping to the end counts as finishing: completion fires and the tween is no longer active.
    t.Goto(1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, HandlesStaySafeWhenSlotsAreReused) {
    FloatBox first, second;
    // With a duration of 0 the tween ends on its first advance.
    TweenHandle old = manager.To(first.Get(), first.Set(), 1.f, 0.f);
    Step();
    EXPECT_FALSE(old.IsActive());
    Step();  // released now; the next tween may take the same slot
    TweenHandle fresh = manager.To(second.Get(), second.Set(), 1.f, 1.f);
    // These calls go through a handle whose tween is gone. They must not reach the new tween even
    // if it sits in the same slot. A delay of 10 s, for example, would keep it from finishing
    // within the 60 frames below.
    old.Kill();
    old.Pause();
    old.SetDelay(10.f);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(old.Duration(), 0.f);
    Steps(60);
    EXPECT_FLOAT_EQ(second.value, 1.f);
}

TEST_F(TweenTest, TweenCreatedInACallbackStartsAtTheNextAdvance) {
    FloatBox a, b;
    int bStartFrame = -1;
    manager.To(a.Get(), a.Set(), 1.f, 0.f).OnComplete([&] {
        // This runs while the manager is in the middle of an advance. The new tween must not be
        // started in that same pass, so its start is expected on frame 2.
        manager.To(b.Get(), b.Set(), 1.f, 1.f).OnStart([&] { bStartFrame = frame; });
    });
    Step();
    EXPECT_EQ(bStartFrame, -1);
    Step();
    EXPECT_EQ(bStartFrame, 2);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    // The components run in opposite directions, x up and y down, and meet at 5 halfway. Mixed-up
    // or skipped components would show in the other checks.
    Vec2 v2{0.f, 10.f};
    Color c{0.f, 0.f, 0.f, 0.f};
    manager.To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{10.f, 0.f}, 1.f).SetEase(Ease::Linear);
    manager.To([&] { return c; }, [&](Color v) { c = v; }, Color{1.f, 0.5f, 0.25f, 1.f}, 1.f).SetEase(Ease::Linear);
    Steps(30);
    EXPECT_NEAR(v2.x, 5.f, 1e-3f);
    EXPECT_NEAR(v2.y, 5.f, 1e-3f);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.b, 0.125f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST_F(TweenTest, BackEaseOvershootsAndCurveEaseShapesTheTween) {
    FloatBox back, curved;
    float peak = 0.f;
    // The peak is tracked on each update because the overshoot above 1 is gone by the end, where
    // the value settles on exactly 1.
    manager.To(back.Get(), back.Set(), 1.f, 0.5f).SetEase(Ease::OutBack).OnUpdate([&] {
        peak = std::max(peak, back.value);
    });
    // A curve that goes up to 2 and back to 1; its time span is 0..2.
    AnimationCurve curve({{0.f, 0.f, 0.f, 0.f}, {1.f, 2.f, 0.f, 0.f}, {2.f, 1.f, 0.f, 0.f}});
    // The curve's span of 2 is stretched over the tween's 1 s, so 0.5 s in reads the curve at time
    // 1. Its value there is 2, which times the change of 10 gives 20. At the end the curve is at
    // 1, which gives 10.
    manager.To(curved.Get(), curved.Set(), 10.f, 1.f).SetEase(curve);
    Steps(30);
    EXPECT_NEAR(curved.value, 20.f, 1e-3f);  // the curve's middle key, times the change
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(back.value, 1.f);
    Steps(30);
    EXPECT_FLOAT_EQ(curved.value, 10.f);
}

}  // namespace
}  // namespace engine
