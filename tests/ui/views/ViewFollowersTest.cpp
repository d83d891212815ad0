/*
 * Checks the components that follow UI states and views from the side: a sprite swapper that
 * listens to state announcements, and two faders that run with the opening and closing of the view
 * above them. The tests drive everything by activating states and letting time pass, then read
 * colour, sprite, position and raycast flags from the images. The faders sit on children added
 * after the view was built, so the view must collect its parts again before they take part. Most
 * checks fall at chosen moments inside a fade, so the waits depend on the durations set here and
 * in the fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/Image.h"
#include "ui/views/ViewParts.h"
#include "ui/views/ViewTestSupport.h"

namespace ui {
namespace {

class ViewFollowersTest : public testing::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        M = MakeState<UIState>("Main");
        G = MakeState<UIState>("Gameplay");
        A = MakeState<UIStatePopup>("PopupA");
    }
    // The image starts at alpha 0, so any visibility seen later comes from the fader under test.
    engine::Image* NewImage(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* o = engine::NewObject(name, parent);
        o->AddComponent<engine::RectTransform>();
        auto* image = o->AddComponent<engine::Image>();
        image->color.a = 0.f;
        return image;
    }
    // Re-collects the view's parts after children were added.
    static void Recollect(View& v) {
        // MakeView has already activated the object, so the view has to be switched off and on for
        // children added later to be found.
        v.view->SetEnabled(false);
        v.view->SetEnabled(true);
    }
    UIState *M = nullptr, *G = nullptr;
    UIStatePopup* A = nullptr;
};

// Every announcement counts, popups included, and the screen announced again
// after the last popup turns the marker back on.
TEST_F(ViewFollowersTest, SpriteSwapperFollowsEveryAnnouncement) {
    engine::SceneObject* marker = engine::NewObject("marker");
    marker->SetActive(false);
    marker->AddComponent<engine::RectTransform>();
    auto* image = marker->AddComponent<engine::Image>();
    // A sprite the swapper does not know. If it is still there after the first step, the swapper
    // has left an already inactive marker alone.
    image->sprite = "editor_sprite";
    auto* swapper = marker->AddComponent<UIStateBasedSpriteSwapper>();
    swapper->activeState = M;
    swapper->activeSprite = "home_on";
    swapper->inactiveSprite = "home_off";
    // Goes with the inactive look only: the steps expect an empty material whenever the state is
    // active.
    swapper->mat = "grey";
    swapper->moveTarget = marker;
    swapper->usePosition = true;
    swapper->activePosition = 20.f;
    swapper->useScale = true;
    swapper->activeScale = 1.2f;
    swapper->time = 0.2f;
    marker->SetActive(true);

    struct Step {
        std::function<void()> act;
        const char* sprite;
        const char* material;
        float y, scale;
    };
    // Each step starts from what the one before it left, so the order matters. The popup turns the
    // marker off even though M is still the screen beneath it.
    const std::vector<Step> steps = {
        {[&] { G->Activate(); }, "editor_sprite", "", 0.f, 1.f},  // starts inactive: nothing to change
        {[&] { M->Activate(); }, "home_on", "", 20.f, 1.2f},
        {[&] { A->Activate(); }, "home_off", "grey", 0.f, 1.f},
        {[&] { system->OnBack(); }, "home_on", "", 20.f, 1.2f},
        {[&] { G->Activate(); }, "home_off", "grey", 0.f, 1.f},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].act();
        // Longer than the swapper's time of 0.2 s, so the move and the scale have reached their
        // ends.
        Seconds(0.25);
        EXPECT_EQ(image->sprite, steps[i].sprite);
        EXPECT_EQ(image->material, steps[i].material);
        EXPECT_FLOAT_EQ(marker->transform.y, steps[i].y);
        EXPECT_FLOAT_EQ(marker->transform.scaleX, steps[i].scale);
    }
}

// A reopening inside a closing fade must not be undone by that fade's end,
// and a disabled curve fader must not stay "animating" forever.
TEST_F(ViewFollowersTest, DimmerAndCurveFaderReopenedWhileClosing) {
    View v = MakeView("menu", {M}, fade);
    engine::Image* dim = NewImage("dim", v.content);
    dim->Owner()->AddComponent<UIMenuBehaviourFader>();
    engine::Image* shade = NewImage("shade", v.content);
    auto* curve = shade->Owner()->AddComponent<UIBehaviour_AnimationCurveFader>();
    // Reaches 1 at half its time and then holds, so this image runs ahead of a linear fade.
    curve->fadeCurve = engine::AnimationCurve({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 1.f}});
    Recollect(v);
    Frames(1);

    M->Activate();
    Seconds(0.15);
    EXPECT_GT(shade->color.a, 0.75f);  // the curve, not a straight line
    Seconds(0.3);
    EXPECT_FLOAT_EQ(dim->color.a, 0.5f);
    EXPECT_FLOAT_EQ(shade->color.a, 1.f);
    EXPECT_FALSE(curve->IsAnimating());

    G->Activate();
    Seconds(0.1);
    EXPECT_TRUE(dim->raycastTarget);  // off only once faded out
    EXPECT_FALSE(shade->raycastTarget);
    M->Activate();
    EXPECT_FLOAT_EQ(shade->color.a, 0.f);  // the curve fader restarts from 0
    // Long enough for the interrupted closing fade to have ended too. Had its final step still
    // run, dim would have lost its raycast flag.
    Seconds(0.5);
    EXPECT_TRUE(dim->raycastTarget);
    EXPECT_FLOAT_EQ(dim->color.a, 0.5f);
    EXPECT_TRUE(shade->raycastTarget);

    G->Activate();
    Seconds(0.4);
    EXPECT_FALSE(dim->raycastTarget);
    EXPECT_FLOAT_EQ(dim->color.a, 0.f);

    M->Activate();
    Frames(2);
    // An ASSERT, because the check after the deactivation would prove nothing if the fader were
    // already at rest.
    ASSERT_TRUE(curve->IsAnimating());
    shade->Owner()->SetActive(false);
    EXPECT_FALSE(curve->IsAnimating());
}

}  // namespace
}  // namespace ui
