// The pour on the fixed clock: when the end operation runs, which lip is
// chosen, overlapping pours into one target, the emptied source's return.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/WorldTransform.h"
#include "gameplay/bottle/BottleFill.h"
#include "gameplay/bottle/BottleLineAnimator.h"
#include "gameplay/bottle/BottleWavesReceived.h"
#include "gameplay/bottle/BottleWavesSent.h"
#include "gameplay/bottle/PourFixture.h"

namespace gameplay::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class PourAnimation : public PourFixture {
protected:
    // Runs frames until the source's pour has ended; returns the seconds it took.
    double PourAndWait(int source, int target, int maxFrames = 300) {
        int ended = 0;
        B(source)->OnCommandCompleted += [&ended](const Command&) { ++ended; };
        const double start = Now();
        B(source)->StartColorTransfer(B(target));
        for (int i = 0; i < maxFrames && !ended; ++i) Frame();
        EXPECT_EQ(ended, 1);
        const double took = Now() - start;
        Frames(5);
        EXPECT_EQ(ended, 1) << "the end operation runs exactly once";
        return took;
    }
};

TEST_F(PourAnimation, EndOperationRunsWhenTheSourceHasLanded) {
    SetUpBottles({{1, 2, 2}, {2}, {}});
    const engine::Vec3 home = display->GetBottlePosition(*B(0));
    // R + n·d + L + E + B = 0.3 + 2·0.2 + 0.25 + 0.15 + 0.3
    const double took = PourAndWait(0, 1);
    EXPECT_GE(took, 1.4 - kFrame);
    EXPECT_LE(took, 1.4 + 4 * kFrame);
    const engine::Vec3 now = engine::WorldTransform::Position(*B(0)->Owner());
    EXPECT_NEAR(now.x, home.x, 1e-4f);
    EXPECT_NEAR(now.y, home.y, 1e-4f);
    EXPECT_NEAR(B(0)->Owner()->transform.rotationZ, 0.f, 1e-3f);
    EXPECT_EQ(B(0)->NumberOfColorsInBottle(), 1);
    EXPECT_EQ(B(1)->NumberOfColorsInBottle(), 3);
    EXPECT_NEAR(B(0)->GetBottle()->Graphics().scaleMultiplier, 1.f, 1e-4f);
    EXPECT_NEAR(B(1)->GetBottle()->Graphics().fillAmount, B(1)->GetBottle()->FillAmountFor(3), 1e-4f);
    EXPECT_NEAR(B(0)->GetBottle()->Graphics().fillAmount, B(0)->GetBottle()->FillAmountFor(1), 1e-3f);
}

TEST_F(PourAnimation, FasterVariablesShortenThePour) {
    SetUpBottles({{1}, {}});
    animators[0]->SetAnimationVariables(0.f, 0.1f, 0.1f);
    const double took = PourAndWait(0, 1);  // 0.1 + 0.1 + L + E + 0.1
    EXPECT_GE(took, 0.7 - kFrame);
    EXPECT_LE(took, 0.7 + 4 * kFrame);
}

TEST_F(PourAnimation, LipFacesTheScreenEdgeNearerTheTarget) {
    struct Case { float targetX, sourceX; bool left; };
    const std::vector<Case> cases = {
        {0.f, 1.5f, true},    // target on the centre line: the source's side decides
        {0.f, -1.5f, false},
        {0.f, 0.f, false},    // both on the centre line: sign 0 gives the right lip
        {-1.5f, 1.5f, true},  // target on the left half
        {-1.5f, -3.f, true},
        {1.5f, -1.5f, false},
        {1.5f, 3.f, false},
    };
    for (const Case& c : cases) {
        SetUpBottles({{1}, {}});
        engine::WorldTransform::SetPosition(*B(0)->Owner(), {c.sourceX, 2.f, 0.f});
        engine::WorldTransform::SetPosition(*B(1)->Owner(), {c.targetX, -2.f, 0.f});
        display->SetDefaultInitializedPosition();
        B(0)->StartColorTransfer(B(1));
        EXPECT_EQ(animators[0]->IsLeftPoint(), c.left) << c.targetX << " " << c.sourceX;
        Frames(12);  // mid-flight: a left pour turns counter-clockwise
        const float z = animators[0]->RotationPoint()->transform.rotationZ;
        EXPECT_EQ(z > 0.f, c.left) << z;
        EXPECT_FLOAT_EQ(B(0)->GetBottle()->Graphics().wave.z, c.left ? 1.f : -1.f);
        Frames(120);
        ASSERT_FALSE(B(0)->IsTransferring());
    }
}

TEST_F(PourAnimation, TwoPoursIntoOneTargetRaiseItsFillByTheSum) {
    SetUpBottles({{3}, {3}, {}});
    Bottle& t = *B(2)->GetBottle();
    const int base = t.DefaultSpriteOrder();
    B(0)->StartColorTransfer(B(2));
    B(1)->StartColorTransfer(B(2));
    EXPECT_EQ(t.Graphics().contentSortingOrder, base + BottleController::STATIC_BOTTLE_SPRITE_ORDER_ADDITION);
    EXPECT_EQ(B(2)->NumberOfColorsInBottle(), 2);
    EXPECT_NEAR(t.Graphics().fillAmount, t.FillAmountFor(0), 1e-5f);
    Frames(150);
    EXPECT_FALSE(B(0)->IsTransferring());
    EXPECT_FALSE(B(1)->IsTransferring());
    EXPECT_NEAR(t.Graphics().fillAmount, t.FillAmountFor(2), 1e-4f);
    EXPECT_EQ(B(2)->GetComponent<BottleFill>()->CurrentColorsInBottle(), 2);
    EXPECT_EQ(B(0)->GetComponent<BottleFill>()->CurrentColorsInBottle(), 0);
    EXPECT_EQ(t.Graphics().contentSortingOrder, base);
    EXPECT_EQ(t.BottlesDroppingLiquid(), 0);
}

// A pool bottle set up again without a level start (an extra bottle) draws
// what it holds now: a pour into it raises its fill from empty.
TEST_F(PourAnimation, ABottleSetUpAgainDrawsItsNewLayers) {
    SetUpBottles({{1, 2}, {}, {3, 3, 3, 3}});
    ASSERT_EQ(B(2)->GetComponent<BottleFill>()->CurrentColorsInBottle(), 4);
    LevelModel level;
    B(2)->Initialize(level, palette, 2, false);
    Bottle& t = *B(2)->GetBottle();
    EXPECT_EQ(B(2)->GetComponent<BottleFill>()->CurrentColorsInBottle(), 0);
    EXPECT_NEAR(t.Graphics().fillAmount, t.FillAmountFor(0), 1e-5f);
    PourAndWait(0, 2);
    EXPECT_EQ(B(2)->NumberOfColorsInBottle(), 1);
    EXPECT_NEAR(t.Graphics().fillAmount, t.FillAmountFor(1), 1e-4f);
    EXPECT_EQ(B(2)->GetComponent<BottleFill>()->CurrentColorsInBottle(), 1);
}

TEST_F(PourAnimation, EmptiedSourceIsHiddenOnlyDuringItsReturn) {
    SetUpBottles({{4}, {}});
    Bottle& s = *B(0)->GetBottle();
    bool ended = false;
    double endedAt = 0;
    float alphaAtEnd = -1.f;
    B(0)->OnCommandCompleted += [&](const Command&) {
        ended = true;
        endedAt = Now();
        alphaAtEnd = s.Graphics().alpha;
    };
    const double start = Now();
    B(0)->StartColorTransfer(B(1));
    double hiddenFrom = -1;
    while (!ended && Now() - start < 3.0) {
        Frame();
        if (hiddenFrom < 0 && s.Graphics().alpha == 0.f) hiddenFrom = Now() - start;
    }
    ASSERT_TRUE(ended);
    // Hidden at the end of the hold (R + d + L + E = 0.9 s), still hidden when the end operation runs.
    EXPECT_NEAR(hiddenFrom, 0.9, 3 * kFrame);
    EXPECT_EQ(alphaAtEnd, 0.f);
    Frame();
    EXPECT_EQ(s.Graphics().alpha, 1.f);
    EXPECT_EQ(B(0)->NumberOfColorsInBottle(), 0);
    EXPECT_NEAR(endedAt - start, 1.2, 4 * kFrame);
}

TEST_F(PourAnimation, StreamRunsFromTheLipIntoTheTarget) {
    SetUpBottles({{1, 2}, {}});
    std::vector<BottleController*> started, stopped;
    onStartAudio->Subscribe([&](BottleController* const& b) { started.push_back(b); });
    onStopAudio->Subscribe([&](BottleController* const& b) { stopped.push_back(b); });
    B(0)->StartColorTransfer(B(1));
    auto* line = B(0)->GetComponent<BottleLineAnimator>();
    EXPECT_FALSE(line->IsStreaming());
    Frames(30);  // 0.5 s: the pour phase has begun
    EXPECT_TRUE(line->IsStreaming());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], B(0));
    Frames(60);
    EXPECT_FALSE(line->IsStreaming());
    ASSERT_EQ(stopped.size(), 1u);
}

}  // namespace
}  // namespace gameplay::testing
