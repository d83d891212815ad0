/*
 * Checks that the setter keeps isGameOn in step with the open screen and popup, and that hiding
 * the bottles depends on canPause. The fixture wires one setter to states and a UI system from
 * UiFixture; tests then activate states or go back through the system, and read the outcome from
 * the shared variable and events.
 */
#include <gtest/gtest.h>

#include "gameplay/level/GameStateSetter.h"
#include "ui/UiTestSupport.h"

namespace gameplay {
namespace {

class GameStateSetterTest : public ui::testing::UiFixture {
protected:
    void SetUp() override {
        // Must come first, as the states, the assets, system and emptyPopup used below rest on the
        // base set-up.
        UiFixture::SetUp();
        menu = MakeState<ui::UIState>("MainMenu");
        gameplayState = MakeState<ui::UIState>("Gameplay");
        popup = MakeState<ui::UIStatePopup>("Settings");
        isGameOn = Assets().Create<framework::BoolVariable>("IsGameOn");
        canPause = Assets().Create<framework::BoolVariable>("CanPause");
        onHideTutorial = Assets().Create<framework::SimpleEvent>("OnHideTutorial");
        onHideBottles = Assets().Create<framework::SimpleEvent>("OnHideBottles");
        auto* object = engine::NewObject("GameState");
        // Kept inactive until all the references are set, so the setter does not become active
        // with null pointers.
        object->SetActive(false);
        setter = object->AddComponent<GameStateSetter>();
        setter->isGameOn = isGameOn;
        setter->canPause = canPause;
        setter->onHideTutorial = onHideTutorial;
        setter->onHideBottles = onHideBottles;
        setter->emptyPopupState = emptyPopup;
        setter->gameplayState = gameplayState;
        setter->uiSystem = system;
        object->SetActive(true);
    }
    ui::UIState *menu = nullptr, *gameplayState = nullptr;
    ui::UIStatePopup* popup = nullptr;
    framework::BoolVariable *isGameOn = nullptr, *canPause = nullptr;
    framework::SimpleEvent *onHideTutorial = nullptr, *onHideBottles = nullptr;
    GameStateSetter* setter = nullptr;
};

// The steps form one sequence, not separate cases. Each begins with the screen and popup the one
// before it left open, so moving or removing a step changes what the later ones test.
TEST_F(GameStateSetterTest, GameIsOnOnlyOnTheGameplayScreenWithNoPopup) {
    struct Step {
        const char* name;
        std::function<void()> act;
        bool gameOn;
    };
    const std::vector<Step> steps = {
        {"main menu", [&] { menu->Activate(); }, false},
        {"gameplay", [&] { gameplayState->Activate(); }, true},
        {"a popup over gameplay", [&] { popup->Activate(); }, false},
        {"the popup closed", [&] { system->OnBack(); }, true},
        {"back to the menu", [&] { menu->Activate(); }, false},
        {"a popup over the menu, then gameplay under it", [&] { popup->Activate(); gameplayState->Activate(); }, false},
        {"all popups closed", [&] { system->OnBackAll(); }, true},
    };
    for (const Step& s : steps) {
        // All steps share one expectation, so the name tells which of them failed.
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(isGameOn->Value(), s.gameOn);
    }
    // The last step left the game on, and opening the menu would turn it off if the setter still
    // listened. A value that stays true therefore shows that it stopped.
    setter->Owner()->SetActive(false);
    menu->Activate();
    EXPECT_TRUE(isGameOn->Value()) << "a disabled setter follows nothing";
}

// Both events write to one list, so the final comparison checks their order as well: the tutorial
// first, then the bottles. As the list is not cleared between the calls, it also shows that the
// refused call added nothing.
TEST_F(GameStateSetterTest, HideBottlesOnlyWhenPausingIsAllowed) {
    std::vector<std::string> raised;
    onHideTutorial->Subscribe(framework::SimpleEvent::ListenerType([&] { raised.push_back("tutorial"); }));
    onHideBottles->Subscribe(framework::SimpleEvent::ListenerType([&] { raised.push_back("bottles"); }));
    canPause->SetValue(false);
    setter->HideBottles();
    EXPECT_TRUE(raised.empty()) << "a pour is running";
    canPause->SetValue(true);
    setter->HideBottles();
    EXPECT_EQ(raised, (std::vector<std::string>{"tutorial", "bottles"}));
}

}  // namespace
}  // namespace gameplay
