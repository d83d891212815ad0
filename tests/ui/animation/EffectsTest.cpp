/*
 * Plays the fading, sliding, colouring and blinking UI components for a counted number of frames
 * and checks the alpha, colour, position and raycast flags they leave behind. Images start
 * transparent, so a raised alpha shows that a fade has written it. Most checks come in pairs, one
 * just before an effect should end and one just after, which pins its timing as well as its
 * result. The ad offer test also needs a dispatcher, which it installs and resets itself.
 */
#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "framework/runtime/Dispatcher.h"
#include "ui/animation/Anim_GraphicKinds.h"
#include "ui/animation/ProgressBar.h"
#include "ui/animation/SecventialFader.h"
#include "ui/animation/UI_CustomFader.h"
#include "ui/views/ViewParts.h"
#include "ui/views/ViewTestSupport.h"

namespace ui {
namespace {

class EffectsTest : public testing::ViewFixture {
protected:
    engine::Image* NewImage(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::NewObject(name, parent);
        o->AddComponent<engine::RectTransform>();
        auto* image = o->AddComponent<engine::Image>();
        image->color.a = 0.f;
        return image;
    }
};

TEST_F(EffectsTest, SequentialFaderGroupTimes) {
    engine::SceneObject* holder = engine::NewObject("fader");
    auto* fader = holder->AddComponent<SecventialFader>();
    fader->SetFadeDuration(0.1f);
    fader->SetButtonsDelay(0.2f);
    auto* skipFlag = Assets().Create<framework::BoolVariable>("skip");
    skipFlag->SetValue(true);
    std::vector<engine::Image*> images;
    for (int i = 0; i < 4; ++i) images.push_back(NewImage("g" + std::to_string(i)));
    UiElement skipped(images[1]);
    // The condition is read from the variable, which is already true here, so this image must
    // still be at alpha 0 when the others have faded.
    skipped.ignoreCondition = skipFlag;  // skipped while true, keeps its slot
    UiElement raycastAfter(images[3]);
    raycastAfter.enableRaycast = true;
    raycastAfter.enableRaycastEvent = ToggleRaycastType::AfterAnimation;
    // Starts off, so finding it on later shows that the end of the animation switched it.
    images[3]->raycastTarget = false;
    // Each inner brace is one group. Groups start one button delay apart: group 0 at 0 s, the
    // skipped group 1 still holds 0.2 s, and group 3 would start at 0.6 s without the exception
    // below.
    fader->objects = {{UiElement(images[0])}, {skipped}, {UiElement(images[2])}, {raycastAfter}};
    // Group 2's single element is an exception for fading in: group 3 moves one delay earlier.
    fader->exceptions = {{images[2], SecventialFader::AnimationType::In}};

    engine::Sequence in = fader->CreateAnimationIn(false);
    ASSERT_TRUE(in.IsActive());
    EXPECT_FLOAT_EQ(in.Duration(false), 0.5f);  // group 3 at (3 - 1) x 0.2 + 0.1
    in.Play();
    EXPECT_FALSE(fader->CreateAnimationIn(true).IsActive());  // still playing: refused
    // 28 frames, about 0.47 s: group 3 started at 0.4 s and is still fading, so its raycasts must
    // still be off. The 7 frames of the next wait carry it past 0.5 s.
    Seconds(0.45);
    EXPECT_FLOAT_EQ(images[0]->color.a, 1.f);
    EXPECT_FLOAT_EQ(images[1]->color.a, 0.f);
    EXPECT_FLOAT_EQ(images[2]->color.a, 0.f);
    EXPECT_FALSE(images[3]->raycastTarget);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(images[3]->color.a, 1.f);
    EXPECT_TRUE(images[3]->raycastTarget);

    engine::Sequence out = fader->CreateAnimationOutInstant(false);
    out.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(images[0]->color.a, 0.f);
    EXPECT_FLOAT_EQ(images[3]->color.a, 0.f);

    // With its object inactive the fader hands back an inactive sequence, so a caller can't assume
    // there is something to play.
    holder->SetActive(false);
    EXPECT_FALSE(fader->CreateAnimationOut(false).IsActive());
}

TEST_F(EffectsTest, ProgressBarClampsAndReplacesTheSlide) {
    engine::SceneObject* bar = engine::NewObject("bar");
    bar->AddComponent<engine::RectTransform>()->sizeDelta = {200.f, 20.f};
    auto* fill = bar->CreateChild("fill")->AddComponent<engine::RectTransform>();
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fillBar = fill;
    progress->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(progress->FillAmount(), 1.f);
    Seconds(0.1);
    progress->SetFillAmount(0.5f);  // the first slide goes: nothing fights this one
    // One active tween means the second call removed the first slide. Two of them would both write
    // the fill's position each frame.
    EXPECT_EQ(engine::TweenManager::Main().ActiveCount(), 1);
    Seconds(0.33);
    // The fill sits at (amount - 1) x width: 0.5 on a 200-wide bar gives -100, and a full bar
    // gives 0.
    EXPECT_FLOAT_EQ(fill->AnchoredPosition().x, -100.f);
    // The instant setter doesn't clamp as SetFillAmount does, so 1.5 gives (1.5 - 1) x 200 = 100.
    progress->SetFillAmountInstant(1.5f);
    EXPECT_FLOAT_EQ(fill->AnchoredPosition().x, 100.f);  // beyond the right end
}

TEST_F(EffectsTest, FaderPartUsesItsViewsTransitionTime) {
    fade->duration = 0.4f;
    View v = MakeView("menu", {MakeState<UIState>("Main")}, fade);
    engine::Image* dim = NewImage("dim", v.content);
    auto* part = dim->Owner()->AddComponent<UIBehaviour_Fader>();
    // The part was added after the view was built, and a view collects its parts when it is
    // enabled, so it is switched off and on again.
    v.view->SetEnabled(false);
    v.view->SetEnabled(true);
    Frames(1);
    v.view->activeStates.front()->Activate();
    EXPECT_TRUE(part->IsActive());
    EXPECT_TRUE(dim->raycastTarget);
    // 19 frames, about 0.32 s of the 0.4 s transition, so the dim is still short of its final
    // alpha of 0.5. The next 7 frames finish it.
    Seconds(0.3);
    EXPECT_LT(dim->color.a, 0.5f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(dim->color.a, 0.5f);

    // No view above this one, so the fader has to fall back on a time of its own, which must fit
    // in the 21 frames waited here.
    engine::Image* lone = NewImage("lone");
    auto* loneFader = lone->Owner()->AddComponent<UIBehaviour_Fader>();
    loneFader->Activated();
    Seconds(0.33);
    EXPECT_FLOAT_EQ(lone->color.a, 0.5f);
    loneFader->Deactivated();
    // Raycasts go off at once, before the fade-out has run, so a closing dim no longer blocks
    // input. The image itself is disabled after the fade.
    EXPECT_FALSE(lone->raycastTarget);
    Seconds(0.33);
    EXPECT_FALSE(lone->Enabled());
}

TEST_F(EffectsTest, MaterialAnimationsKeepTheirOwnProperty) {
    engine::Image* a = NewImage("a");
    engine::Image* b = NewImage("b");
    auto* glow = a->Owner()->AddComponent<Anim_MaterialColorAnimation>();
    glow->material = a;
    glow->propertyName = "_Glow";
    glow->duration = 0.2f;
    glow->endColor = {1.f, 0.f, 0.f, 1.f};
    auto* tint = b->Owner()->AddComponent<Anim_MaterialColorAnimation>();
    tint->material = b;
    tint->propertyName = "_Tint";
    tint->duration = 0.2f;
    tint->endColor = {0.f, 0.f, 1.f, 1.f};
    // With a null parameter the component plays from its own fields, the duration and end colour
    // set above.
    glow->SimplePlay(nullptr);
    tint->SimplePlay(nullptr);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(a->Properties().GetColor("_Glow").g, 0.f);
    EXPECT_FLOAT_EQ(b->Properties().GetColor("_Tint").r, 0.f);
    EXPECT_FLOAT_EQ(b->Properties().GetColor("_Tint").b, 1.f);
    // Each image holds its own property set, so the glow played on the first must not show up on
    // the second.
    EXPECT_FALSE(b->Properties().Has("_Glow"));
}

TEST_F(EffectsTest, CustomFaderCompletesThenTogglesRaycasts) {
    engine::Image* image = NewImage("img");
    auto* fader = image->Owner()->AddComponent<UI_CustomFader>();
    image->raycastTarget = false;
    // Starts true so that a completion callback that never runs fails the check below too.
    bool raycastAtCompletion = true;
    fader->Activate([&] { raycastAtCompletion = image->raycastTarget; });
    Seconds(0.2);
    EXPECT_FALSE(raycastAtCompletion);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

}  // namespace
}  // namespace ui

#include "ui/views/UIBehaviour_AdAnimation.h"

namespace ui {
namespace {

TEST_F(EffectsTest, AdOfferBlinksFourTimesEndingRed) {
    framework::Dispatcher::ResetForTests();
    engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
    auto* flag = Assets().Create<framework::BoolVariable>("adReady");
    engine::Image* middle = NewImage("middle");
    engine::SceneObject* o = engine::NewObject("offer");
    auto* group = o->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    auto* anim = o->AddComponent<UIBehaviour_AdAnimation>();
    anim->trigger = flag;
    anim->canvasGroup = group;
    anim->middleAreaView = middle;
    // The trigger was assigned after the component was added, so it is switched off and on to let
    // the enable step see it.
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    flag->SetValue(true);
    Frames(1);  // delivered at the drain
    int greys = 0;
    bool wasGrey = false;
    for (int frame = 0; frame < 90; ++frame) {
        bool grey = middle->color == anim->grayColor;
        // Counts the change into grey, not grey frames, so a blink held for several frames counts
        // once. The 90 frames cover 1.5 s.
        if (grey && !wasGrey) ++greys;
        wasGrey = grey;
        Frames(1);
    }
    EXPECT_EQ(greys, 4);
    EXPECT_EQ(middle->color, anim->redColor);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    flag->SetValue(false);
    Frames(1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    // The base set-up and tear-down in UiFixture don't reset the dispatcher, so this test does it
    // itself.
    framework::Dispatcher::ResetForTests();
}

}  // namespace
}  // namespace ui
