// The small scene components designers wire: toggles, enablers by state and
// by level, the action-collecting button, the leaderboard-type switch, the
// drifting decoration and the by-language material values.

#include <gtest/gtest.h>

#include "engine/core/WorldTransform.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/MoveAndReset.h"
#include "framework/runtime/ObjectToggler.h"
#include "services/localization/LocalizationMaterialsHandler.h"
#include "ui/UiTestSupport.h"
#include "ui/views/ButtonActionListener.h"
#include "ui/views/NumberBasedObjectEnabler.h"
#include "ui/views/StateBasedObjectEnabler.h"
#include "ui/views/SwitchToggle.h"
#include "ui/views/UI_Toggle.h"

namespace ui {
namespace {

// Gives each test a Dispatcher component of its own. The reset runs before the base set-up and
// again after the base tear-down, so no test meets the dispatcher of the one before it.
class UtilityComponents : public testing::UiFixture {
protected:
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        UiFixture::SetUp();
        // Added last, once the reset is done and the base fixture is up. A reset after this line
        // would undo it.
        engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
    }
    void TearDown() override {
        UiFixture::TearDown();
        framework::Dispatcher::ResetForTests();
    }
};

// Goes through all four pairs of on and locked. The lock only stops a click from switching the
// toggle off: the locked row that starts off still turns on and raises once.
TEST_F(UtilityComponents, ToggleClicksAndLock) {
    const struct {
        const char* name;
        bool on, locked;
        bool after;
        int raises;
    } cases[] = {
        {"off, click turns on", false, false, true, 1},
        {"on, click turns off", true, false, false, 1},
        {"on and locked: nothing", true, true, true, 0},
        {"off and locked: turns on", false, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* o = engine::NewObject("Tab");
        // Kept inactive while the fields are wired, so that the toggle wakes with its child, lock
        // and start value already set.
        o->SetActive(false);
        engine::SceneObject* shown = o->CreateChild("Active");
        auto* toggle = o->AddComponent<UI_Toggle>();
        toggle->activeObject = shown;
        toggle->lockUncheck = c.locked;
        toggle->SetStartValue(c.on);
        int raises = 0;
        // Attached before the object wakes, so a raise on waking would be counted too. The locked
        // row expects 0 in all, which shows that waking with a start value raises nothing.
        toggle->onValueChanged += framework::Listener<bool>([&raises](bool) { ++raises; });
        o->SetActive(true);
        // Checked before any click: waking alone has to bring the child in line with the start
        // value.
        EXPECT_EQ(shown->ActiveSelf(), c.on);
        toggle->Click();
        EXPECT_EQ(toggle->isOn(), c.after);
        EXPECT_EQ(shown->ActiveSelf(), c.after);
        EXPECT_EQ(raises, c.raises);
        // Setting the value it has still raises.
        toggle->isOn(toggle->isOn());
        // One more than the click gave. In the locked row that is 0 + 1 = 1, so the lock does not
        // silence the setter when it is given the value already held.
        EXPECT_EQ(raises, c.raises + 1);
    }
}

// With the unlock level at 5, the levels 5, 4 and 6 cover the boundary and both sides of it.
// Reaching the level exactly is enough: 5 shows the content and makes the button interactable, 4
// shows the locked object instead.
TEST_F(UtilityComponents, NumberEnablerFromTheUnlockLevelOn) {
    auto* current = Assets().Create<framework::IntVariable>("Current");
    auto* unlock = Assets().Create<framework::IntVariable>("Unlock");
    unlock->SetValue(5);
    engine::SceneObject* o = engine::NewObject("Nav");
    engine::SceneObject* content = o->CreateChild("Content");
    engine::SceneObject* locked = o->CreateChild("Locked");
    auto* button = o->AddComponent<engine::Button>();
    auto* enabler = o->AddComponent<NumberBasedObjectEnabler>();
    enabler->content = content;
    enabler->disabledContent = locked;
    enabler->interactability = button;
    enabler->currentLevel = current;
    enabler->unlockLevel = unlock;
    for (const auto& [level, reached] : {std::pair{5, true}, std::pair{4, false}, std::pair{6, true}}) {
        SCOPED_TRACE(level);
        // Set before Activated(), which therefore has to read the present value itself and not
        // wait for a change.
        current->SetValue(level);
        enabler->Activated();
        EXPECT_EQ(content->ActiveSelf(), reached);
        EXPECT_EQ(locked->ActiveSelf(), !reached);
        EXPECT_EQ(button->interactable, reached);
        // Ends the activation, so the next level is again judged by a fresh Activated() call.
        enabler->Deactivated();
    }
    // Followed while active only.
    enabler->Activated();
    // The loop ended on 6, so the content is on at this point. Dropping to 1 must switch it off
    // with no further call to the enabler.
    current->SetValue(1);
    Frames(1);
    EXPECT_FALSE(content->ActiveSelf());
    enabler->Deactivated();
    // 9 is above the unlock level and would show the content if the enabler still listened. It
    // stays off, which proves that Deactivated() ended the following.
    current->SetValue(9);
    Frames(1);
    EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(UtilityComponents, StateEnablerShowsContentInListedStatesOnly) {
    UIStateBase* menu = MakeState<UIState>("Menu");
    UIStateBase* map = MakeState<UIState>("Map");
    UIStateBase* gameplay = MakeState<UIState>("Gameplay");
    UIStatePopup* popup = MakeState<UIStatePopup>("Settings");
    engine::SceneObject* o = engine::NewObject("Bubbles");
    engine::SceneObject* content = o->CreateChild("Content");
    // Inactive until the content and the list of states are set, so the enabler wakes with both.
    o->SetActive(false);
    auto* enabler = o->AddComponent<StateBasedObjectEnabler>();
    enabler->content = content;
    enabler->states = {menu, map};
    o->SetActive(true);
    // The steps run in order on one enabler. The popup follows a listed state, map, and still
    // hides the content: the state announced last decides, not the screen beneath it. The last
    // step returns to a listed state to show that the hiding is not final.
    const std::pair<UIStateBase*, bool> steps[] = {{menu, true}, {gameplay, false}, {map, true}, {popup, false}, {menu, true}};
    for (const auto& [state, shown] : steps) {
        // No frame passes between the change and the check, so the enabler has to react within the
        // call.
        system->ChangeState(state);
        EXPECT_EQ(content->ActiveSelf(), shown) << state->Name();
    }
}

TEST_F(UtilityComponents, ActionListenerRunsCollectedActionsUntilRemoved) {
    auto* give = Assets().Create<framework::ActionEvent>("GiveAction");
    auto* remove = Assets().Create<framework::SimpleEvent>("RemoveActions");
    engine::SceneObject* o = engine::NewObject("Button");
    // The listener must know its events before it wakes, as the two Invoke calls below come with
    // no further set-up.
    o->SetActive(false);
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    auto* listener = o->AddComponent<ButtonActionListener>();
    listener->actionEvents = {give};
    listener->removeAddedActions = remove;
    o->SetActive(true);
    std::vector<int> ran;
    // Invoking the event hands the action over without running it. The press below runs what was
    // collected, in the order given.
    give->Invoke([&ran] { ran.push_back(1); });
    give->Invoke([&ran] { ran.push_back(2); });
    button->Press();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    remove->Invoke();
    // If the actions were still held, this press would append 1 and 2 again and make four entries.
    button->Press();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(listener->ActionCount(), 0u);
}

// The two variables have to agree: 1 with true for region, 0 with false for world. Region comes
// first so that the later 0 and false are the result of a change and not just the values the
// variables began with.
TEST_F(UtilityComponents, SwitchSetsThePairOfVariables) {
    auto* region = Assets().Create<framework::BoolVariable>("IsRegion");
    auto* type = Assets().Create<framework::IntVariable>("LeaderboardType");
    auto* sw = engine::NewObject("Switch")->AddComponent<SwitchToggle>();
    sw->connectedVariable = region;
    sw->connectedIntVariable = type;
    sw->ChangeLeaderboardTypeToRegion();
    EXPECT_EQ(type->Value(), 1);
    EXPECT_TRUE(region->Value());
    sw->ChangeLeaderboardTypeToWorld();
    EXPECT_EQ(type->Value(), 0);
    EXPECT_FALSE(region->Value());
}

// Shows how the two moments differ once the object has switched itself off. OnAwake looks at the
// condition a single time, so a later SetActive(true) lasts. OnEnable looks at each enabling, so
// the object goes off again.
TEST_F(UtilityComponents, ObjectTogglerAtItsMoment) {
    auto* condition = Assets().Create<framework::BoolVariable>("Condition");
    const struct {
        framework::ToggleEvent when;
        bool activeAfterWake;   // the condition is false
        bool activeAfterReenable;
    } cases[] = {
        {framework::ToggleEvent::OnAwake, false, true},
        {framework::ToggleEvent::OnEnable, false, false},
    };
    for (const auto& c : cases) {
        engine::SceneObject* o = engine::NewObject("Cheats");
        o->SetActive(false);
        auto* toggler = o->AddComponent<framework::ObjectToggler>();
        toggler->condition = condition;
        toggler->toggleEvent = c.when;
        o->SetActive(true);
        Frames(1);
        EXPECT_EQ(o->ActiveSelf(), c.activeAfterWake);
        // The object is off by now in both rows, so this is a real second enabling and not a call
        // without effect.
        o->SetActive(true);
        Frames(1);
        EXPECT_EQ(o->ActiveSelf(), c.activeAfterReenable);
    }
}

// Both ends of the speed range are 60, which makes the random speed exact. The first step then
// goes from y = 0 to 0 - 60 / 60 = -1, and reaching the line counts as crossing it.
TEST_F(UtilityComponents, DecorationDriftsAndJumpsBackBelowTheLine) {
    engine::SceneObject* o = engine::NewObject("Bubble");
    o->SetActive(false);
    auto* drift = o->AddComponent<framework::MoveAndReset>();
    drift->direction = {0.f, -1.f, 0.f};
    drift->speedRange = {60.f, 60.f};
    drift->resetXRange = {2.f, 3.f};
    // The names are close: yReset is the line that triggers the jump, resetY the height the object
    // lands on.
    drift->yReset = -1.f;
    drift->resetY = 5.f;
    o->transform.SetLocalPosition({0.f, 0.f, 4.f});
    o->SetActive(true);
    EXPECT_FLOAT_EQ(drift->speed, 60.f);
    Frames(1);  // one 1/60 s step of 60 units a second: y = -1, at the line
    const engine::Vec3 p = engine::WorldTransform::Position(*o);
    EXPECT_FLOAT_EQ(p.y, 5.f);
    // It started at z = 4, so the jump sets z to 0 and does not keep the depth it had.
    EXPECT_EQ(p.z, 0.f);
    // The new x is drawn from resetXRange, so only its bounds can be checked.
    EXPECT_GE(p.x, 2.f);
    EXPECT_LE(p.x, 3.f);
}

TEST_F(UtilityComponents, MaterialValuesFollowTheLanguageChange) {
    auto* language = Assets().Create<services::LanguageVariable>("Language");
    engine::SceneObject* o = engine::NewObject("Title");
    auto* graphic = o->AddComponent<engine::Image>();
    auto* handler = Assets().Create<services::LocalizationMaterialsHandler>("Materials");
    handler->currentLanguage = language;
    handler->defaultMaterialsValue = {{graphic, {{"_Outline", 0.2f}}}};
    // Only Russian has values of its own. German, used below, has no entry and must fall back to
    // the default of 0.2.
    handler->languageMaterials[framework::Language::Russian] = {{graphic, {{"_Outline", 0.5f}}}};
    handler->Enable();
    // The -1 passed in comes back, so enabling has written nothing to the graphic. Values are
    // applied only when the language changes.
    EXPECT_EQ(graphic->Properties().GetFloat("_Outline", -1.f), -1.f);
    language->SetValue(framework::Language::Russian);
    Frames(1);
    EXPECT_FLOAT_EQ(graphic->Properties().GetFloat("_Outline"), 0.5f);
    // Changing from Russian matters here: the 0.5 it left has to be replaced by the default, not
    // kept.
    language->SetValue(framework::Language::German);
    Frames(1);
    EXPECT_FLOAT_EQ(graphic->Properties().GetFloat("_Outline"), 0.2f);
}

}  // namespace
}  // namespace ui
