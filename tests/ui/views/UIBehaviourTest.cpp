#include <gtest/gtest.h>

#include "ui/views/ViewTestSupport.h"

namespace ui::testing {
VIALMIX_REGISTER_TYPE(MarkerD);
VIALMIX_REGISTER_TYPE(MarkerB);
VIALMIX_REGISTER_TYPE(MarkerF);
}  // namespace ui::testing

namespace ui {
namespace {

class UIBehaviourTest : public testing::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        M = MakeState<UIState>("Main");
        G = MakeState<UIState>("Gameplay");
        A = MakeState<UIStatePopup>("PopupA");
        B = MakeState<UIStatePopup>("PopupB");
        P = MakeState<UIStatePassivePopup>("Passive");
    }
    UIState *M = nullptr, *G = nullptr;
    UIStatePopup *A = nullptr, *B = nullptr;
    UIStatePassivePopup* P = nullptr;
};

TEST_F(UIBehaviourTest, ClosedViewStartsHiddenAndOpensWithItsSets) {
    View v = MakeView("menu", {M}, fade);
    Frames(1);
    EXPECT_FALSE(v.d->Enabled());
    EXPECT_FLOAT_EQ(v.group->alpha, 0.f);
    EXPECT_FLOAT_EQ(v.content->transform.x, 10000.f);
    Seconds(0.3);
    EXPECT_FALSE(v.canvas->Enabled());

    v.b->SetEnabled(false);  // B is only switched off by a close
    M->Activate();
    EXPECT_TRUE(v.view->IsOpen());
    EXPECT_EQ(v.view->CurrentActiveState(), M);
    EXPECT_TRUE(v.d->Enabled());
    EXPECT_TRUE(v.canvas->Enabled());
    EXPECT_FLOAT_EQ(v.content->transform.x, 0.f);
    Seconds(0.25);
    EXPECT_FALSE(v.b->Enabled());  // B waits for the end of the transition
    EXPECT_GT(v.group->alpha, 0.3f);
    EXPECT_LT(v.group->alpha, 0.7f);
    Seconds(0.3);
    EXPECT_TRUE(v.b->Enabled());
    EXPECT_FLOAT_EQ(v.group->alpha, 1.f);
}

TEST_F(UIBehaviourTest, AClosedViewWithoutTransitionDrawsNothingFromItsFirstFrame) {
    View plain = MakeView("map", {G}, nullptr);
    View faded = MakeView("menu", {M}, fade);
    Frames(1);
    // Its canvas stays on (it lays out and runs) but draws nothing; a
    // transition has hidden the other view its own way.
    EXPECT_TRUE(plain.canvas->Enabled());
    EXPECT_FALSE(plain.canvas->drawn);
    EXPECT_TRUE(faded.canvas->drawn);
    G->Activate();
    EXPECT_TRUE(plain.canvas->drawn);
    M->Activate();
    Seconds(0.3);
    EXPECT_FALSE(plain.canvas->Enabled());
    G->Activate();
    EXPECT_TRUE(plain.canvas->Enabled());
    EXPECT_TRUE(plain.canvas->drawn);
}

TEST_F(UIBehaviourTest, ScreenViewUnderPopupOnlyLosesFocus) {
    View screen = MakeView("menu", {M}, fade);
    View popup = MakeView("popup", {A}, fade);
    Frames(1);
    M->Activate();
    A->Activate();
    EXPECT_TRUE(screen.view->IsOpen());
    EXPECT_FALSE(screen.f->Enabled());
    EXPECT_TRUE(screen.d->Enabled());
    EXPECT_TRUE(popup.view->IsOpen());

    system->OnBack();  // empty popup, then the screen again
    EXPECT_FALSE(popup.view->IsOpen());
    EXPECT_TRUE(screen.f->Enabled());

    A->Activate();
    system->ClearAllPopups();  // the screen is not announced: F stays off
    EXPECT_FALSE(popup.view->IsOpen());
    EXPECT_FALSE(screen.f->Enabled());
    G->Activate();
    EXPECT_FALSE(screen.view->IsOpen());
}

TEST_F(UIBehaviourTest, PopupReplacedByAnotherButNotByPassive) {
    View a = MakeView("a", {A}, fade);
    View b = MakeView("b", {B}, fade);
    View passive = MakeView("passive", {P}, fade);
    Frames(1);
    M->Activate();
    A->Activate();
    B->Activate();
    EXPECT_FALSE(a.view->IsOpen());
    EXPECT_TRUE(b.view->IsOpen());
    P->Activate();
    EXPECT_TRUE(b.view->IsOpen());  // stays open beneath the passive popup
    EXPECT_TRUE(passive.view->IsOpen());
    system->OnBack();  // back to B: the passive view closes, B is announced again
    EXPECT_FALSE(passive.view->IsOpen());
    EXPECT_TRUE(b.view->IsOpen());
}

TEST_F(UIBehaviourTest, CloseAndReopenInsideTheTransition) {
    View v = MakeView("menu", {M}, fade);
    Frames(1);
    M->Activate();
    Seconds(0.1);
    G->Activate();  // closes during the opening fade
    EXPECT_FALSE(v.b->Enabled());
    Seconds(0.6);
    EXPECT_FALSE(v.b->Enabled());  // the opening's delayed switch-on was cancelled
    EXPECT_FALSE(v.canvas->Enabled());
    EXPECT_FLOAT_EQ(v.content->transform.x, 10000.f);

    M->Activate();
    Seconds(0.2);
    G->Activate();
    Seconds(0.2);
    M->Activate();  // reopens before the close step: it must not run
    Seconds(0.6);
    EXPECT_TRUE(v.canvas->Enabled());
    EXPECT_TRUE(v.d->Enabled());
    EXPECT_TRUE(v.b->Enabled());
    EXPECT_FLOAT_EQ(v.content->transform.x, 0.f);
    EXPECT_FLOAT_EQ(v.group->alpha, 1.f);
}

TEST_F(UIBehaviourTest, ClosingMidFadeFadesFromTheAlphaReached) {
    View v = MakeView("menu", {M}, fade);
    Frames(1);
    M->Activate();
    Seconds(0.25);
    float reached = v.group->alpha;
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.8f);
    G->Activate();
    Frames(1);
    EXPECT_LT(v.group->alpha, reached);
    EXPECT_GT(v.group->alpha, reached - 0.1f);  // no jump to 1 first
    Seconds(0.5);
    EXPECT_FLOAT_EQ(v.group->alpha, 0.f);
    EXPECT_FLOAT_EQ(v.content->transform.x, 10000.f);
}

TEST_F(UIBehaviourTest, ViewStartingOpenShowsAtOnce) {
    View v = MakeView("menu", {M}, fade, true);
    Frames(1);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(v.group->alpha, 1.f);
    EXPECT_TRUE(v.d->Enabled());
    EXPECT_TRUE(v.canvas->Enabled());
}

TEST_F(UIBehaviourTest, ScaleAndMoveTransitions) {
    auto* scale = Assets().Create<ScaleTransition>("Scale");
    scale->duration = 0.3f;
    View s = MakeView("scaled", {M}, scale);
    auto* move = Assets().Create<MoveTransition>("Move");
    move->duration = 0.3f;
    move->direction = Direction::Left;
    // The view is a root canvas, so its rectangle is the screen in canvas
    // units; the first-frame hide comes before the canvas's first layout.
    View m = MakeView("moved", {M}, move);
    const engine::Vec2 screen = m.canvas->Size();
    const float hiddenX = -(screen.x + 100.f);
    Frames(1);
    EXPECT_FLOAT_EQ(s.content->transform.scaleX, 0.f);
    EXPECT_FLOAT_EQ(m.content->transform.x, hiddenX);
    M->Activate();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(s.content->transform.scaleX, 1.f);
    EXPECT_FLOAT_EQ(m.content->transform.x, 0.f);
    G->Activate();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(s.content->transform.x, 10000.f);  // parked after the scale-out
    EXPECT_FLOAT_EQ(m.content->transform.x, hiddenX);
    M->Activate();
    EXPECT_FLOAT_EQ(s.content->transform.x, 0.f);

    move->direction = Direction::Top;
    EXPECT_FLOAT_EQ(move->InactivePoint(*m.view).y, screen.y + 100.f);

    move->direction = static_cast<Direction>(7);
    EXPECT_THROW(move->InactivePoint(*m.view), std::out_of_range);
}

}  // namespace
}  // namespace ui
