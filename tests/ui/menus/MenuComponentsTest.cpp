// The menu chrome that follows the screen state: the top buttons' context
// lists, objects faded by state, canvases toggled by events, an item blocked
// in one state, a switch-driven element, the bottom background over the
// safe-area inset, the content list reset on open, and the canvas switch
// reference.

#include <gtest/gtest.h>

#include "engine/core/HeadlessBackend.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/CanvasReferenceSetter.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "ui/animation/SecventialFader.h"
#include "ui/menus/CanvasActivatorReference.h"
#include "ui/menus/CanvasToggler.h"
#include "ui/menus/UI_BottomBackgroundExtension.h"
#include "ui/menus/UI_ButtonsContextInitializer.h"
#include "ui/menus/UI_ContentRefresher.h"
#include "ui/menus/UI_ItemBlockOnState.h"
#include "ui/menus/UI_StateObjectToggler.h"
#include "ui/menus/UI_StateToggler.h"
#include "ui/views/ViewTestSupport.h"

namespace ui {
namespace {

// Four states shared by the tests: two full screens and two popups. Both kinds are needed because
// several components treat a popup over a screen differently from a change of screen.
class MenuComponentsTest : public testing::ViewFixture {
protected:
    void SetUp() override {
        // The base runs first, since MakeState and the system that announces the states come from
        // it.
        ViewFixture::SetUp();
        main = MakeState<UIState>("Main");
        board = MakeState<UIState>("Board");
        settings = MakeState<UIStatePopup>("Settings");
        win = MakeState<UIStatePopup>("Win");
    }
    // Valid only while the engine runs on its headless backend, which is what lets a test choose
    // the screen size and safe area.
    static engine::HeadlessBackend& Headless() { return *engine::Engine::Current().Headless(); }
    UIState *main = nullptr, *board = nullptr;
    UIStatePopup *settings = nullptr, *win = nullptr;
};

TEST_F(MenuComponentsTest, ContextSwitchPutsItsStatesInTheIgnoreOrTheSwapList) {
    for (bool showRewards : {true, false}) {
        SCOPED_TRACE(showRewards ? "rewards shown" : "rewards hidden");
        auto* sw = Assets().Create<framework::BoolVariable_Configurable>(showRewards ? "On" : "Off");
        sw->SetValue(showRewards);
        engine::SceneObject* root = engine::NewObject("Chrome");
        // Kept inactive until the switch, the togglers and the lists are assigned, because the
        // initializer hands its states out when the object is enabled. The second toggler is on a
        // child, so it wakes with the same call.
        root->SetActive(false);
        auto* first = root->AddComponent<UI_TopButtonsToggler>();
        auto* second = root->CreateChild("Other")->AddComponent<UI_TopButtonsToggler>();
        first->uiSystem = second->uiSystem = system;
        // Only the first toggler starts with an entry, which shows that win is added after main
        // and does not replace it.
        first->ignoreStates = {main};
        auto* context = root->AddComponent<UI_ButtonsContextInitializer>();
        context->showRewardsInWinScreen = sw;
        context->togglers = {first, second};
        context->states = {win};
        root->SetActive(true);

        // With rewards shown, win joins the ignored states and the swap list stays empty. With
        // rewards hidden, the ignored list is left at main and win goes to the swap list.
        const std::vector<UIStateBase*> extended = showRewards ? std::vector<UIStateBase*>{main, win}
                                                               : std::vector<UIStateBase*>{main};
        EXPECT_EQ(first->IgnoreStates(), extended);
        EXPECT_EQ(first->AllowedPopupStates(), showRewards ? std::vector<UIStateBase*>{} : std::vector<UIStateBase*>{win});
        EXPECT_EQ(second->AllowedPopupStates(), first->AllowedPopupStates());
        // Over the win popup the top buttons swap only when the rewards are hidden.
        first->States() = {board};
        // The popup is opened over a screen the toggler lists, so the result depends only on which
        // list holds win.
        board->Activate();
        win->Activate();
        EXPECT_EQ(first->ButtonsSwapped(), !showRewards);
        // Closes the win popup so that the second pass does not begin with it still open.
        system->OnBack();
        root->Destroy();
        // One frame lets the destruction finish; otherwise the togglers of this pass could still
        // react to states announced in the next.
        Frames(1);
    }
}

TEST_F(MenuComponentsTest, StateObjectTogglerFadesByItsListsAndConditions) {
    auto* flag = Assets().Create<framework::BoolVariable>("Tutorial");
    struct Case {
        const char* name;
        // A missing list is not the same as an empty one. With only an enable list the object is
        // on just for the listed states; with only a disable list it is on for everything except
        // them.
        std::optional<std::vector<UIStateBase*>> enable, disable;
        bool flagValue, inverse, withCondition;
        // The steps run in order on one toggler, so each expectation also covers the change from
        // the step before, such as board coming back on after settings.
        std::vector<std::pair<UIStateBase*, bool>> steps;  // state announced, on afterwards
    };
    // In the row with both lists, settings stands in both and ends off, while main stands in
    // neither and ends on: the disable list decides last, and it turns on whatever it does not
    // name.
    const std::vector<Case> cases = {
        {"enable list", std::vector<UIStateBase*>{board}, std::nullopt, false, false, false,
         {{main, false}, {board, true}, {settings, false}, {board, true}, {main, false}}},
        {"disable list", std::nullopt, std::vector<UIStateBase*>{settings}, false, false, false,
         {{main, true}, {settings, false}, {board, true}}},
        {"both lists: the disable list has the last word", std::vector<UIStateBase*>{board, settings},
         std::vector<UIStateBase*>{settings}, false, false, false, {{board, true}, {settings, false}, {main, true}}},
        {"true condition ignores every change", std::vector<UIStateBase*>{board}, std::nullopt, true, false, true,
         {{board, false}, {main, false}}},
        {"inverted condition on false ignores too", std::vector<UIStateBase*>{board}, std::nullopt, false, true, true,
         {{board, false}}},
        {"false condition lets it act", std::vector<UIStateBase*>{board}, std::nullopt, false, false, true,
         {{board, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flag->SetValue(c.flagValue);
        engine::SceneObject* o = engine::NewObject("Group");
        o->SetActive(false);
        auto* toggler = o->AddComponent<UI_StateObjectToggler>();
        toggler->uiSystem = system;
        toggler->enableStates = c.enable;
        toggler->disableStates = c.disable;
        // A condition that holds makes the toggler ignore state changes, so it stays off as it
        // began. In these rows it holds when the flag differs from inverse: true with false, or
        // false with true. False with false lets the lists work.
        if (c.withCondition) toggler->conditions = {{flag, c.inverse}};
        o->SetActive(true);
        for (const auto& [state, on] : c.steps) {
            state->Activate();
            EXPECT_EQ(toggler->IsOn(), on) << state->Name();
        }
        o->Destroy();
        Frames(1);
    }
}

TEST_F(MenuComponentsTest, StateObjectTogglerPlaysTheFadersSequencesAndCanWait) {
    engine::SceneObject* o = engine::NewObject("Group");
    o->SetActive(false);
    auto* image = o->CreateChild("Icon")->AddComponent<engine::Image>();
    // Starts invisible, so the later alpha of 1 can only come from the fader's sequence.
    image->color.a = 0.f;
    auto* fader = o->AddComponent<SecventialFader>();
    fader->SetFadeDuration(0.2f);
    fader->objects = {{UiElement(image)}};
    auto* toggler = o->AddComponent<UI_StateObjectToggler>();
    toggler->uiSystem = system;
    toggler->enableStates = std::vector<UIStateBase*>{board};
    toggler->secventialFader = fader;
    toggler->callDelayed = true;
    // The delay is much longer than the 0.2 s fade, which keeps the two phases apart: the toggler
    // turns on at about 0.5 s and the icon is fully visible at about 0.7 s.
    toggler->delayTime = 0.5f;
    o->SetActive(true);

    board->Activate();
    EXPECT_FALSE(toggler->IsOn()) << "the check waits for its delay";
    // The checks fall at 0.3 s, before the delay ends, at 0.6 s, after it, and at 0.9 s, when the
    // fade is over as well.
    Seconds(0.3);
    EXPECT_FALSE(toggler->IsOn());
    Seconds(0.3);
    EXPECT_TRUE(toggler->IsOn());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    main->Activate();
    // Hiding waits and fades too, about 0.7 s in all, so one second covers both.
    Seconds(1.0);
    EXPECT_FALSE(toggler->IsOn());
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
}

TEST_F(MenuComponentsTest, CanvasTogglerWaitsAndTheLastRequestWins) {
    auto* show = Assets().Create<framework::SimpleEvent>("Show");
    auto* hide = Assets().Create<framework::SimpleEvent>("Hide");
    engine::SceneObject* o = engine::NewObject("Bar");
    o->SetActive(false);
    auto* group = o->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;
    // Set to false so that a toggler which also switched interaction on would be noticed.
    group->interactable = false;
    auto* toggler = o->AddComponent<CanvasToggler>();
    toggler->onEnable = {show};
    toggler->onDisable = {hide};
    // The two delays differ so that the order of landing can be told apart: a show takes 0.5 s, a
    // hide only 0.1 s.
    toggler->enableDelay = 0.5f;
    toggler->disableDelay = 0.1f;
    o->SetActive(true);

    show->Invoke();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 0.f) << "not before its delay";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_FALSE(group->interactable) << "only the alpha changes";

    // The bar is already visible here. This show would land at 0.5 s, but the hide asked for at
    // 0.2 s lands at 0.3 s, so the alpha is 0 when it is read at 0.4 s.
    show->Invoke();
    Seconds(0.2);
    hide->Invoke();  // during the show's delay: the show is cancelled
    Seconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    // A value that neither request writes. Had the show survived, it would have set 1 at 0.5 s,
    // well within the wait that follows.
    group->alpha = 0.5f;
    Seconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f) << "the cancelled show never lands";

    o->SetActive(false);  // not listening while disabled
    show->Invoke();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(MenuComponentsTest, ItemIsBlockedOnlyWhileItsStateIsAnnounced) {
    engine::SceneObject* o = engine::NewObject("Item");
    o->SetActive(false);
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* block = o->AddComponent<UI_ItemBlockOnState>();
    block->itemToBlock = group;
    block->stateToBlockItem = settings;
    block->uiSystem = system;
    o->SetActive(true);
    // The second value is whether the item can be used. Win is a popup like settings yet does not
    // block, so the match is on the exact state and not on its kind. Settings comes twice to show
    // that the block can return after being lifted.
    const std::pair<UIStateBase*, bool> steps[] = {{main, true}, {settings, false}, {win, true}, {settings, false},
                                                   {board, true}};
    for (const auto& [state, interactable] : steps) {
        state->Activate();
        EXPECT_EQ(group->interactable, interactable) << state->Name();
        EXPECT_EQ(block->IsBlocked(), !interactable) << state->Name();
    }
}

TEST_F(MenuComponentsTest, StateTogglerShowsItsElementByTheSwitch) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        auto* sw = Assets().Create<framework::BoolVariable_Configurable>(on ? "On" : "Off");
        sw->SetValue(on);
        engine::SceneObject* root = engine::NewObject("Panel");
        root->SetActive(false);
        engine::SceneObject* element = root->CreateChild("Support");
        // The element starts in the opposite of the expected state, so the check passes only if
        // the toggler really writes it.
        element->SetActive(!on);
        auto* toggler = root->AddComponent<UI_StateToggler>();
        toggler->element = element;
        toggler->isEnabled = sw;
        root->SetActive(true);
        EXPECT_EQ(element->ActiveSelf(), on);
    }
}

TEST_F(MenuComponentsTest, BottomBackgroundGrowsByTheInsetInCanvasUnits) {
    struct Case {
        int width, height;
        float insetPixels, grownBy;
    };
    // At half the reference size a pixel is two canvas units.
    const Case cases[] = {{1080, 1920, 60.f, 60.f}, {540, 960, 30.f, 60.f}, {1080, 1920, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " inset " + std::to_string(c.insetPixels));
        Headless().SetScreenSize(c.width, c.height);
        // The rectangle is given as left, bottom, width and height, counted from the bottom.
        // Raising the bottom by the inset and shortening the height by the same amount leaves the
        // top alone: an inset of 60 on 1920 gives a height of 1860.
        Headless().SetSafeArea({0.f, c.insetPixels, static_cast<float>(c.width), c.height - c.insetPixels});
        engine::SceneObject* root = engine::NewObject("Canvas");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        auto* back = root->CreateChild("NavBack")->AddComponent<engine::RectTransform>();
        // Stretched along the bottom with its pivot on the top edge, which sits 200 above the
        // canvas bottom. Added height therefore runs downwards: with an inset worth 60 units it
        // spans from 200 to -60, and the position does not change.
        back->Set({0.f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}, {0.f, 200.f}, {0.f, 200.f});
        back->Owner()->AddComponent<UI_BottomBackgroundExtension>()->rectTransform = back;
        root->SetActive(true);
        Frames(1);
        EXPECT_FLOAT_EQ(back->Size().y, 200.f + c.grownBy);
        EXPECT_FLOAT_EQ(back->AnchoredPosition().y, 200.f) << "it grows below its top edge";
        root->Destroy();
        Frames(1);
    }
}

TEST_F(MenuComponentsTest, ContentReturnsToItsStartWheneverTheViewOpens) {
    View v = MakeView("List", {board}, nullptr);
    v.object->SetActive(false);  // the view gathers its parts when enabled
    auto* content = v.content->GetComponent<engine::RectTransform>();
    // Placed before the refresher is enabled, so that this counts as the start. 40 and not 0, so
    // that returning to the noted place cannot be confused with a plain reset to zero.
    content->SetAnchoredPosition({0.f, 40.f});
    auto* refresher = v.content->AddComponent<UI_ContentRefresher>();
    refresher->content = content;
    v.object->SetActive(true);
    board->Activate();
    EXPECT_TRUE(refresher->IsActive());
    content->SetAnchoredPosition({0.f, 900.f});  // scrolled down the list
    // Leaving for another screen closes the view; the position is read only after it has opened
    // again.
    main->Activate();
    board->Activate();
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vec2{0.f, 40.f}));
}

TEST_F(MenuComponentsTest, CanvasActivatorSwitchesTheHeldCanvasAndItsRaycaster) {
    auto* reference = Assets().Create<CanvasActivatorReference>("GameplayCanvasReference");
    reference->SetActive(false);  // nothing held: nothing happens
    engine::SceneObject* o = engine::NewObject("Canvas");
    o->SetActive(false);
    o->AddComponent<engine::RectTransform>();
    auto* canvas = o->AddComponent<engine::Canvas>();
    auto* raycaster = o->AddComponent<engine::GraphicRaycaster>();
    // The setter hands its canvas to the reference once the object is enabled, so the reference
    // must be assigned while the object is still inactive.
    o->AddComponent<framework::CanvasReferenceSetter>()->canvasReference = reference;
    o->SetActive(true);
    ASSERT_EQ(reference->Reference(), canvas);
    EXPECT_EQ(reference->GraphicRaycaster(), raycaster);
    // Both parts have to follow the switch: the canvas for drawing, the raycaster for receiving
    // touches.
    reference->SetActive(false);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(raycaster->Enabled());
    reference->SetActive(true);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_TRUE(raycaster->Enabled());

    o->Destroy();
    Frames(1);
    // The reference is an asset and lives on after the canvas object, so it must let go of the
    // pointer. Switching it afterwards then does nothing, as it did before anything was held.
    EXPECT_EQ(reference->Reference(), nullptr);
    EXPECT_NO_THROW(reference->SetActive(true));
}

}  // namespace
}  // namespace ui
