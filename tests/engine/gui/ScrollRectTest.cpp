/*
 * Checks the motion of a scroll rect frame by frame: drag, inertia, elastic return and clamping.
 * The helpers inject one pointer event and run one frame each, so a test knows exactly how many
 * steps have passed. Positions are read from the content's anchored y, which grows as the pointer
 * drags the content up. Expected values come from a small model stepped next to the engine, or
 * from worked-out numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/UiTestSupport.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/ScrollRect.h"

namespace {

using engine::ScrollRect;

// A 400 x 400 viewport in the middle of the screen with a 1000 tall content
// whose top starts at the viewport's top (anchored y 0; 600 shows the bottom).
class ScrollRectTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Root("events")->AddComponent<engine::EventSystem>();
        auto* canvas = MakeCanvas("c");
        engine::Image* view = ImageAt(canvas->Owner(), "view", {0, 0}, {400, 400});
        scroll_ = view->Owner()->AddComponent<ScrollRect>();
        content_ = Element(view->Owner(), "content", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1000});
        scroll_->content = content_;
        scroll_->onValueChanged.AddListener([this](engine::Vec2 p) { lastValue_ = p.y, ++changes_; });
        Frame();
    }
    float Y() const { return content_->AnchoredPosition().y; }
    // x stays at 540, inside the viewport, so the gestures are purely vertical.
    void Press(float y) { engine_->Headless()->InjectPointerDown(540, y), Frame(); }
    void MoveTo(float y) { engine_->Headless()->InjectPointerMove(540, y), Frame(); }
    void Release(float y) { engine_->Headless()->InjectPointerUp(540, y), Frame(); }

    ScrollRect* scroll_ = nullptr;
    engine::RectTransform* content_ = nullptr;
    float lastValue_ = -1;
    int changes_ = 0;
};

TEST_F(ScrollRectTest, DragThenInertiaCoastsAndStopsFrameByFrame) {
    // The model matches only while its step equals the time one Frame call advances.
    const float dt = 1.f / 60.f;
    Press(960);
    // The first move passes the drag threshold and begins the drag there;
    // the content follows the pointer from then on.
    float model = 0.f, v = 0.f, prev = 0.f;
    for (int i = 1; i <= 4; ++i) {
        MoveTo(960.f + 20.f * i);
        const float y = 20.f * (i - 1);
        EXPECT_NEAR(Y(), y, 1e-3f) << "drag frame " << i;
        // The blend factor is 10 / 60, a sixth. Steps of 20 pixels are 1200 per second, so v goes
        // 0, 200, 366.7, 505.6 over the four moves.
        v += ((y - prev) / dt - v) * (10.f * dt);  // velocity follows the drag
        prev = y;
        model = y;
    }
    EXPECT_NEAR(scroll_->Velocity().y, v, 1e-2f);
    Release(960.f + 80.f);
    // The release frame already coasts, so it counts as the first one.
    int frames = 1;
    auto coast = [&] {
        // The order matters for a match: slow down, cut off below 1, and only then move. After
        // release 505.6 becomes about 489, which moves the content 8.15 pixels in that frame.
        v *= std::pow(0.135f, dt);
        if (std::fabs(v) < 1.f) v = 0.f;
        model += v * dt;
    };
    coast();
    EXPECT_NEAR(Y(), model, 1e-2f) << "release frame";
    // Ends when the cutoff sets v to exactly zero, after nearly 190 frames; the bound of 600 keeps
    // a wrong model from looping on.
    while (v != 0.f && frames < 600) {
        Frame();
        coast();
        ++frames;
        ASSERT_NEAR(Y(), model, 0.05f) << "coast frame " << frames;
    }
    EXPECT_FLOAT_EQ(scroll_->Velocity().y, 0.f);
    // The content coasts to about 308, short of the bottom edge at 600, so inertia alone stops it
    // and no edge is involved.
    EXPECT_GT(Y(), 300.f);
    EXPECT_LT(Y(), 600.f);
    const float settled = Y();
    Frame(5);
    EXPECT_FLOAT_EQ(Y(), settled);
    EXPECT_NEAR(lastValue_, (600.f - settled) / 600.f, 1e-4f);  // 1 at the top, 0 at the bottom
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), (600.f - settled) / 600.f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticPullPastTheTopRubberBandsAndSpringsBack) {
    Press(960);
    // d is the pull after the drag began, 0, 40, 80 and 120. For 40: 1 - 1 / 1.055 is 0.0521,
    // times 400 gives 20.85. However far the pull, the stretch stays below the viewport's 400.
    const float rubber[] = {0.f, 20.8531f, 39.6396f, 56.6524f};  // (1 - 1 / (d·0.55/400 + 1))·400
    for (int i = 1; i <= 4; ++i) {
        MoveTo(960.f - 40.f * i);
        EXPECT_NEAR(Y(), -rubber[i - 1], 1e-2f) << "pull frame " << i;
    }
    Release(960.f - 160.f);
    float last = Y();
    bool reachedTop = false;
    for (int f = 0; f < 120; ++f) {
        Frame();
        ASSERT_LE(Y(), 1e-4f) << "never springs past the top";
        // The pull's own speed may carry the content a little further out in the first frames, so
        // the steady return is only checked after them.
        if (f > 3) {
            ASSERT_GE(Y(), last - 1e-4f) << "returns monotonically once turned";
        }
        last = Y();
        if (std::fabs(Y()) < 0.01f) {
            reachedTop = true;
            break;
        }
    }
    EXPECT_TRUE(reachedTop);
    Frame(60);
    EXPECT_NEAR(Y(), 0.f, 0.01f);
    EXPECT_FLOAT_EQ(scroll_->Velocity().y, 0.f);
}

TEST_F(ScrollRectTest, ClampedStopsAtEdgesAndWheelAndStopMovementWork) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    Press(960);
    // The first move only starts the drag; the second would pull the content past the top, where
    // it is held at 0.
    MoveTo(900);
    MoveTo(800);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    Release(800);

    ASSERT_TRUE(engine::EventSystem::Current()->RaiseScroll({540, 960}, {0, -30}));  // wheel down
    EXPECT_NEAR(Y(), 30.f, 1e-3f);
    scroll_->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(Y(), 600.f, 1e-3f);

    scroll_->SetVelocity({0, 500});
    scroll_->StopMovement();
    Frame(3);
    EXPECT_NEAR(Y(), 600.f, 1e-3f);

    // A synthetic end-of-drag ends a drag in progress.
    Press(960);
    // Passes the drag threshold, so the rect is dragging while the pointer is still down.
    MoveTo(1000);
    ASSERT_TRUE(scroll_->IsDragging());
    engine::EventSystem::Current()->EndDrag(scroll_->Owner());
    EXPECT_FALSE(scroll_->IsDragging());
    const float held = Y();
    // The pointer is still pressed, yet the content must stay, since the drag has already been
    // ended.
    MoveTo(1100);
    EXPECT_FLOAT_EQ(Y(), held);
    Release(1100);
}

}  // namespace
