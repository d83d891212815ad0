// The developer panel's operations and its hidden openers.

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "framework/runtime/Dispatcher.h"
#include "ui/UiTestSupport.h"
#include "ui/menus/UI_CheatMenu.h"
#include "ui/menus/UI_DebugActivator.h"
#include "ui/menus/UI_DebugController.h"
#include "ui/menus/UI_SecondaryCheatMenu.h"

namespace ui {
namespace {

// Small builders for the widgets a panel would normally get from its scene. Each one puts the
// Image on the object before the control, and the tests then assign the results straight to the
// public fields of the menu under test.
class DeveloperPanel : public testing::UiFixture {
protected:
    static engine::InputField* Field(const std::string& text) {
        engine::SceneObject* o = engine::NewObject("Field");
        o->AddComponent<engine::Image>();
        auto* f = o->AddComponent<engine::InputField>();
        f->SetText(text);
        return f;
    }
    // The maximum is set before the value, so a value such as 15 on a slider up to 20 is written
    // against its own range and not against whatever range a new slider starts with.
    static engine::Slider* Slider(float max, float value) {
        engine::SceneObject* o = engine::NewObject("Slider");
        o->AddComponent<engine::Image>();
        auto* s = o->AddComponent<engine::Slider>();
        s->wholeNumbers = true;
        s->maxValue = max;
        s->SetValueWithoutNotify(value);
        return s;
    }
    // The object stays inactive until the image, the button and T are all attached. Whatever T
    // does on being enabled therefore finds the button beside it; activating earlier would let T
    // wake up alone.
    template <class T>
    static T* Pressable(const char* name) {
        engine::SceneObject* o = engine::NewObject(name);
        o->SetActive(false);
        o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>();
        T* t = o->AddComponent<T>();
        o->SetActive(true);
        return t;
    }
    // Goes through the Button on the same object instead of calling the component, so the
    // component must have hooked itself to that button for a press to count. It needs a component
    // whose object carries a Button, as those from Pressable do.
    static void Press(engine::Component* c) { c->GetComponent<engine::Button>()->Press(); }
};

TEST_F(DeveloperPanel, NumberFieldsActOnWholeNumbersOnly) {
    auto* menu = engine::NewObject("Menu")->AddComponent<UI_CheatMenu>();
    auto* hints = Assets().Create<framework::Guarded_IntVariable>("Hints");
    hints->SetValue(2);
    // -1 is not an index the rank callback should deliver here, so a callback that never ran
    // cannot pass for index 0.
    int rankIndex = -1;
    menu->hints = hints;
    menu->setLeaderboardRank = [&rankIndex](int index) { rankIndex = index; };
    // The refused inputs come first because the hints variable carries over from row to row: it is
    // still 2 until "7" is accepted. A refused row placed after that one would have to expect 7.
    // An accepted number also empties the field, while refused text stays in it.
    const struct {
        const char* typed;
        int hintsAfter;
        const char* fieldAfter;
    } cases[] = {{"", 2, ""}, {"ab", 2, "ab"}, {"12x", 2, "12x"}, {"7", 7, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        menu->hintsInput = Field(c.typed);
        menu->SetHints();
        EXPECT_EQ(hints->Value(), c.hintsAfter);
        EXPECT_EQ(menu->hintsInput->GetText(), c.fieldAfter);
    }
    // Rank 1 is the top: index 0; rank 0 is refused.
    menu->fakeLeaderboardRank = Field("1");
    menu->SetFakeLeaderboardRank();
    EXPECT_EQ(rankIndex, 0);
    // By the same step that turns rank 1 into index 0, rank 0 would give -1. The 0 left by the
    // previous call shows that the callback was not run again.
    menu->fakeLeaderboardRank = Field("0");
    menu->SetFakeLeaderboardRank();
    EXPECT_EQ(rankIndex, 0);
}

TEST_F(DeveloperPanel, LevelAndFrameRateBelowOneAreRefused) {
    auto* menu = engine::NewObject("Menu")->AddComponent<UI_CheatMenu>();
    auto* playing = Assets().Create<framework::IntVariable>("Playing");
    // Level 4 and the relock mark 0 differ from every typed value that could be accepted, so a
    // refusal must leave both as they were. An accepted 9 has to reach both.
    playing->SetValue(4);
    menu->playingLevel = playing;
    int relockedFrom = 0;
    menu->relockFrom = [&relockedFrom](int level) { relockedFrom = level; };
    for (const char* bad : {"0", "-3"}) {
        menu->levelInput = Field(bad);
        menu->SetLevel();
        EXPECT_EQ(playing->Value(), 4) << bad;
        EXPECT_EQ(relockedFrom, 0) << bad;
    }
    menu->levelInput = Field("9");
    menu->SetLevel();
    EXPECT_EQ(playing->Value(), 9);
    EXPECT_EQ(relockedFrom, 9);
    // The current rate is read and not assumed, so the refusal check holds whatever rate the
    // engine starts with.
    const int before = engine::Engine::Current().GetTime().targetFrameRate;
    menu->targetFrameRate = Field("0");
    menu->SetTargetFrameRate();
    EXPECT_EQ(engine::Engine::Current().GetTime().targetFrameRate, before);
    menu->targetFrameRate = Field("30");
    menu->SetTargetFrameRate();
    EXPECT_EQ(engine::Engine::Current().GetTime().targetFrameRate, 30);
}

// Passing the same start variable again goes on from the previous run. The second run of 8 out of
// 9 colours opens at 7, reaches 8 and wraps to 0, ending at 5.
TEST(DeveloperPanelColours, EightBottlesNineColoursGiveZeroToSevenThenGoOn) {
    int start = 0;
    EXPECT_EQ(UI_CheatMenu::NextColorIndices(start, 8, 9), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(UI_CheatMenu::NextColorIndices(start, 8, 9), (std::vector<int>{7, 8, 0, 1, 2, 3, 4, 5}));
    // A separate variable begins its own run. With 3 bottles and 12 colours it opens at 1, not 0,
    // and a colour count of 0 gives an empty list.
    int other = 0;
    EXPECT_EQ(UI_CheatMenu::NextColorIndices(other, 3, 12), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(UI_CheatMenu::NextColorIndices(other, 3, 0).empty());
}

TEST_F(DeveloperPanel, DraggingEitherWayTurnsAutoRearrangementOff) {
    engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
    auto* menu = engine::NewObject("Menu")->AddComponent<UI_CheatMenu>();
    auto* rearrange = Assets().Create<framework::BoolVariable>("AutoRearrange");
    menu->autoBottlesRearrangement = rearrange;
    engine::SceneObject* label = engine::NewObject("Label");
    menu->bottlesDragging.label = label->AddComponent<engine::Text>();
    for (bool draggingAfter : {true, false}) {
        // Set back to true before each toggle. Without this the second pass would find the false
        // left by the first and prove nothing about switching dragging off.
        rearrange->SetValue(true);
        menu->ToggleBottlesDragging();
        EXPECT_EQ(menu->IsBottleDragging(), draggingAfter);
        EXPECT_FALSE(rearrange->Value());
        // The label names what the next press will do, not the present state: it reads DISABLE
        // while dragging is on.
        EXPECT_EQ(menu->bottlesDragging.label->text,
                  std::string(draggingAfter ? "DISABLE " : "ENABLE ") + UI_CheatMenu::BOTTLES_DRAGGING_TEXT);
    }
    // The dispatcher registered above is reachable beyond this test, so it is cleared before
    // another test can pick up one from a scene that is gone.
    framework::Dispatcher::ResetForTests();
}

TEST_F(DeveloperPanel, GridSlidersCapTheEmptyBottlesAndTypedLevelsAreChecked) {
    auto* s = engine::NewObject("Grid")->AddComponent<UI_SecondaryCheatMenu>();
    s->rowsSlider = Slider(4, 3);
    s->columnsSlider = Slider(5, 4);
    s->emptyBottles = Slider(20, 15);
    s->levelText = engine::NewObject("Message")->AddComponent<engine::Text>();
    // Called by hand because the sliders were filled without notification. 3 rows by 4 columns
    // give 12 cells, so the empty-bottle limit drops from 20 to 12 and the value 15 is pulled down
    // with it.
    s->SetColumnsText();
    EXPECT_EQ(s->emptyBottles->maxValue, 12.f);
    EXPECT_EQ(s->emptyBottles->Value(), 12.f);
    // The first two rows fail as levels: one is not JSON, the other has a bottle with only two
    // colours. The third holds two full bottles of four, but the sliders ask for a 3 by 4 grid, so
    // the answer is the mismatch text ending in 2.
    const struct {
        const char* typed;
        std::string message;
    } cases[] = {
        {"not json", UI_SecondaryCheatMenu::kInvalidLevel},
        {R"({"Bottles":[{"Colors":[1,1]}]})", UI_SecondaryCheatMenu::kInvalidLevel},
        {R"({"Bottles":[{"Colors":[0,0,0,0]},{"Colors":[1,1,1,1]}]})",
         std::string(UI_SecondaryCheatMenu::kGridMismatch) + "2"},
    };
    for (const auto& c : cases) {
        s->levelInput = Field(c.typed);
        s->GenerateLevelFromInput();
        EXPECT_EQ(s->levelText->text, c.message) << c.typed;
        // A refused level is not kept, whichever check turned it down.
        EXPECT_FALSE(s->Level().has_value());
    }
}

TEST_F(DeveloperPanel, FiveQuickPressesShowTheHiddenObject) {
    auto* activator = Pressable<UI_DebugActivator>("Title");
    engine::SceneObject* hidden = engine::NewObject("DeveloperButton");
    hidden->SetActive(false);
    activator->objectToActivate = hidden;
    for (int i = 0; i < 4; ++i) Press(activator);
    Seconds(2.1);  // too slow: the count starts again
    for (int i = 0; i < 4; ++i) Press(activator);
    EXPECT_FALSE(hidden->ActiveSelf());
    // A pause of 1.0 s keeps the count alive where 2.1 s did not. The next press is the ninth
    // overall but the fifth since the long pause, and that is the one that counts.
    Seconds(1.0);
    Press(activator);
    EXPECT_TRUE(hidden->ActiveSelf());
}

TEST_F(DeveloperPanel, SessionOpensOnlyWithExactCounts) {
    auto* controller = Pressable<UI_DebugController>("Version");
    engine::SceneObject* button = engine::NewObject("Dev");
    button->AddComponent<engine::Image>();
    controller->debugButton = button->AddComponent<engine::Button>();
    controller->debugActivationSessionStarted = Assets().Create<framework::BoolVariable>("Session");
    controller->debugAutoStopDuration = Assets().Create<framework::FloatVariable>("AutoStop");
    controller->debugAutoStopDuration->SetValue(10.f);
    auto* one = Pressable<UI_DebugCounter>("Music");
    auto* two = Pressable<UI_DebugCounter>("Sound");
    // The other counter keeps its default, which the last check shows to be one press.
    two->requiredPressTimes = 2;
    controller->counters = {one, two};
    Frames(1);
    EXPECT_FALSE(button->ActiveSelf());

    // The first press on the controller opens a session and the second closes it and judges the
    // counts. No time passes in between, so the 10 s automatic stop plays no part.
    auto session = [&](int onePresses, int twoPresses) {
        Press(controller);
        for (int i = 0; i < onePresses; ++i) Press(one);
        for (int i = 0; i < twoPresses; ++i) Press(two);
        Press(controller);
        return button->ActiveSelf();
    };
    EXPECT_FALSE(session(1, 3));  // one press too many
    // The failed session must be closed, or the first press of the next one would end it instead
    // of opening a new one. Its presses must not carry over either, since 1 and 3 added to 1 and 2
    // would again miss the required counts.
    EXPECT_FALSE(controller->SessionRunning());
    EXPECT_TRUE(session(1, 2));
}

}  // namespace
}  // namespace ui
