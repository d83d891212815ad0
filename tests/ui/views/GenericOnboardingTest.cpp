// The onboarding overlay: the chosen target is drawn above it on a canvas of
// its own for exactly as long as the overlay is open, its tap closes the
// popups (unless the target says not to) and runs the target's action, and
// closing reports the target's name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/runtime/LogCapture.h"
#include "ui/UiTestSupport.h"
#include "ui/views/UIBehaviour_GenericOnboarding.h"

namespace ui {
namespace {

// Sets up the view on its popup state, with a screen open beneath it and a second popup to lay on
// top. A test adds a target with MakeTarget, picks the item with Choose and lets frames run. The
// target's own clicks are counted in actions, and the names given to tutorialCompleted collect in
// reported.
class GenericOnboarding : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // One test calls SetUp again for each of its passes, so these are cleared here and not
        // left to the member initialisers.
        reported.clear();
        actions = 0;
        screen = MakeState<UIState>("Gameplay");
        popup = MakeState<UIStatePopup>("OnboardingPopup");
        otherPopup = MakeState<UIStatePopup>("Settings");
        system->ChangeState(screen);
        item = Assets().Create<gameplay::OnboardingVariable>("Onboarding_Undo");
        item->SetValue(std::make_shared<gameplay::OnboardingItem>(gameplay::OnboardingItem{true, 3, "onboarding_undo_text"}));

        engine::SceneObject* root = engine::NewObject("OnboardingCanvas");
        // The root stays inactive until the view has its states, button, panel and callback, so
        // the view is not enabled half wired.
        root->SetActive(false);
        // Anchored at the corner with a centred pivot, this covers 0 to 1080 by 0 to 1920. The
        // gameplay canvas has the same rectangle, so a position on one canvas can be compared
        // directly with a position on the other.
        root->AddComponent<engine::RectTransform>()->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {1080, 1920});
        root->AddComponent<engine::Canvas>()->sortingOrder = 90;
        auto child = [&](const char* name) {
            engine::SceneObject* o = root->CreateChild(name);
            // Each child starts centred and 100 by 100, so any other position or size seen later
            // was given to it by the view.
            o->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
            return o;
        };
        engine::SceneObject* b = child("Button");
        b->AddComponent<engine::Image>();
        engine::SceneObject* panel = child("TextPanel");
        auto* text = panel->AddComponent<engine::Text>();
        view = root->AddComponent<UIBehaviour_GenericOnboarding>();
        view->uiSystem = system;
        view->activeStates = {popup};
        view->delay = 0.f;
        view->textOffset = 200.f;
        view->button = b->AddComponent<engine::Button>();
        view->textPanel = panel->GetComponent<engine::RectTransform>();
        view->hand = child("Hand")->GetComponent<engine::RectTransform>();
        view->text = text;
        view->tutorialCompleted = [this](const std::string& name) { reported.push_back(name); };
        root->SetActive(true);
        Frames(1);
    }

    // A button at (300, 200) on a canvas of its own (or none) under `parentCanvas`.
    gameplay::OnboardingTarget* MakeTarget(bool ownCanvas) {
        engine::SceneObject* gameplayCanvas = engine::NewObject("GameplayCanvas");
        gameplayCanvas->AddComponent<engine::RectTransform>()->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {1080, 1920});
        gameplayCanvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
        engine::SceneObject* o = gameplayCanvas->CreateChild("UndoButton");
        o->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {180, 180});
        o->AddComponent<engine::Image>();
        // Stands for the target's own action, which the view has to run when its button is tapped.
        o->AddComponent<engine::Button>()->onClick.AddPersistentListener([this] { ++actions; });
        if (ownCanvas) {
            o->AddComponent<engine::Canvas>()->sortingOrder = 12;
            // The raycaster comes only with the target's own canvas, so the tests look for it only
            // in that case.
            o->AddComponent<engine::GraphicRaycaster>();
        }
        auto* target = o->AddComponent<gameplay::OnboardingTarget>();
        target->tutorialName = "undo";
        target->variable = item;
        view->onboardingTargets.emplace_back(target);
        return target;
    }
    // Hands the view the shared item. A target answers when its variable is this same item, which
    // MakeTarget arranges by default.
    void Choose() { view->OnboardingAction({item, nullptr}); }
    engine::Vec2 ButtonAt() const { return view->button->GetComponent<engine::RectTransform>()->AnchoredPosition(); }

    UIStateBase* screen = nullptr;
    UIStatePopup* popup = nullptr;
    UIStatePopup* otherPopup = nullptr;
    gameplay::OnboardingVariable* item = nullptr;
    UIBehaviour_GenericOnboarding* view = nullptr;
    std::vector<std::string> reported;
    int actions = 0;
};

TEST_F(GenericOnboarding, TargetCanvasLastsExactlyAsLongAsTheOverlay) {
    for (const bool ownCanvas : {false, true}) {
        SCOPED_TRACE(ownCanvas ? "own canvas" : "no canvas");
        SetUp();
        gameplay::OnboardingTarget* target = MakeTarget(ownCanvas);
        // Null in the first pass. There the canvas found later is one added for the overlay, so it
        // differs from own; in the second pass the target's own canvas must be reused.
        engine::Canvas* own = target->GetComponent<engine::Canvas>();
        Choose();
        Frames(10);
        EXPECT_EQ(system->CurrentPopupState(), popup);
        engine::Canvas* shownOn = target->GetComponent<engine::Canvas>();
        ASSERT_NE(shownOn, nullptr);
        EXPECT_EQ(shownOn == own, ownCanvas);
        EXPECT_TRUE(shownOn->overrideSorting);
        EXPECT_EQ(shownOn->sortingOrder, UIBehaviour_GenericOnboarding::kTargetSortingOrder);
        if (ownCanvas) {
            // With its raycaster off, the target does not take the tap itself, which leaves it to
            // the view's button lying over it.
            EXPECT_FALSE(target->GetComponent<engine::GraphicRaycaster>()->Enabled());
        }
        // The tap catcher lies over the target, the panel above it.
        EXPECT_NEAR(ButtonAt().x, 300.f, 0.5f);
        // Position and size are both copied from the target: the button moves from the centre to
        // (300, 200) and grows from 100 to 180 on each side.
        EXPECT_NEAR(ButtonAt().y, 200.f, 0.5f);
        EXPECT_EQ(view->button->GetComponent<engine::RectTransform>()->Size(), (engine::Vec2{180, 180}));
        // The target's y of 200 plus the textOffset of 200 gives 400.
        EXPECT_NEAR(view->textPanel->AnchoredPosition().y, 400.f, 0.5f);
        EXPECT_EQ(reported.size(), 0u);

        view->button->Press();
        // Leaves time for the popup to close and the target's canvas to be given back before
        // either is checked.
        Frames(30);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(system->CurrentPopupState(), emptyPopup);
        // The name reported is the target's tutorialName, not the name of the variable it answers.
        EXPECT_EQ(reported, std::vector<std::string>{"undo"});
        if (ownCanvas) {
            // A canvas the target already had must survive as the same object, with its sorting
            // override taken back and its raycaster on again. One added for the overlay must be
            // gone.
            ASSERT_EQ(target->GetComponent<engine::Canvas>(), own);
            EXPECT_FALSE(own->overrideSorting);
            EXPECT_TRUE(target->GetComponent<engine::GraphicRaycaster>()->Enabled());
        } else {
            EXPECT_EQ(target->GetComponent<engine::Canvas>(), nullptr);
        }
        TearDown();
    }
}

TEST_F(GenericOnboarding, EmptyTextParksThePanelAndSkipPopupClearKeepsThePopups) {
    // Replaces the value from SetUp before Choose, so the view meets an item whose text is empty.
    item->SetValue(std::make_shared<gameplay::OnboardingItem>(gameplay::OnboardingItem{true, 3, ""}));
    gameplay::OnboardingTarget* target = MakeTarget(false);
    target->skipPopupClear = true;
    Choose();
    Frames(10);
    const engine::Vec3 parked = view->textPanel->LocalPosition();
    // With no text to show, the panel is moved far outside the 1080 by 1920 canvas.
    EXPECT_EQ(parked.x, 10000.f);
    EXPECT_EQ(parked.y, 10000.f);
    EXPECT_EQ(parked.z, 10000.f);
    // Another popup over the overlay: the tap runs the action and closes nothing.
    system->ChangeState(otherPopup);
    Frames(2);
    view->button->Press();
    Frames(2);
    EXPECT_EQ(actions, 1);
    // Settings is still open after the tap, whereas in the test above, without skipPopupClear, the
    // tap ended at emptyPopup.
    EXPECT_EQ(system->CurrentPopupState(), otherPopup);
}

TEST_F(GenericOnboarding, ChosenOnboardingNoTargetAnswersShowsNothingAndNamesItsVariable) {
    // The only target now answers a different variable, so none matches Onboarding_Undo, the item
    // that Choose passes.
    MakeTarget(false)->variable = Assets().Create<gameplay::OnboardingVariable>("Onboarding_Hint");
    // Capture starts after the setup, so the single line expected below comes from choosing the
    // item.
    framework::testing::LogCapture log;
    Choose();
    Frames(10);
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_NE(log.console[0].find("W|: No onboarding target answers Onboarding_Undo"), std::string::npos) << log.console[0];
    EXPECT_EQ(system->CurrentPopupState(), emptyPopup);
}

}  // namespace
}  // namespace ui
