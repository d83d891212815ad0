/*
 * Checks how pausing opens a popup or screen, switches the game-on flag off and puts both back on
 * unpausing. The fixture makes two screens, two popups and the two flags, and wires them into a
 * handler that works on the shared UI system. Each test sets the current state and the flags
 * first, then pauses, since the outcome depends on what is found at that moment.
 */
#include <gtest/gtest.h>

#include "framework/variables/BoolVariable.h"
#include "ui/UiTestSupport.h"
#include "ui/shell/PauseHandler.h"

namespace ui {
namespace {

class PauseHandlerTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        menu = MakeState<UIState>("MainMenu");
        game = MakeState<UIState>("Gameplay");
        popup = MakeState<UIStatePopup>("WinPopup");
        other = MakeState<UIStatePopup>("RewardPopup");
        isGameOn = Assets().Create<framework::BoolVariable>("IsGameOn");
        canPause = Assets().Create<framework::BoolVariable>("CanPause");
        pause = Assets().Create<PauseHandler>("PauseHandler");
        pause->uiSystem = system;
        pause->gameState = game;
        pause->emptyPopupState = emptyPopup;
        pause->isGameOn = isGameOn;
        pause->canPause = canPause;
    }
    UIState *menu = nullptr, *game = nullptr;
    UIStatePopup *popup = nullptr, *other = nullptr;
    framework::BoolVariable *isGameOn = nullptr, *canPause = nullptr;
    PauseHandler* pause = nullptr;
};

// Pause then Unpause from a table of starting conditions.
TEST_F(PauseHandlerTest, PauseAndUnpauseFollowScreenAndFlags) {
    struct Case {
        const char* name;
        bool fromGameplay;
        bool gameOn;
        bool canPause;
        bool opens;            // the popup is shown after Pause
        bool gameOnWhilePaused;
        // Whether the pause itself switched the flag off. Unpause turns it on again only in that
        // case, so a game that was already off stays off.
        bool changedState;
        bool gameOnAfter;
    };
    const std::vector<Case> cases = {
        {"gameplay, playing", true, true, true, true, false, true, true},
        {"gameplay, already off", true, false, true, true, false, false, false},
        {"main menu leaves play alone", false, true, true, true, true, false, true},
        {"pour running refuses", true, true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the screens and popups left by the previous case, so that Unpause finds no older
        // popup to go back to.
        system->Reset();
        system->Initialize();
        (c.fromGameplay ? game : menu)->Activate();
        isGameOn->SetValue(c.gameOn);
        canPause->SetValue(c.canPause);
        pause->Pause(popup);
        EXPECT_EQ(system->CurrentPopupState() == popup, c.opens);
        EXPECT_EQ(isGameOn->Value(), c.gameOnWhilePaused);
        // A refused pause opens nothing, so the table's value for it is not compared.
        if (c.opens) {
            EXPECT_EQ(pause->ChangedState(), c.changedState);
        }
        pause->Unpause();
        EXPECT_EQ(system->CurrentPopupState(), emptyPopup);
        EXPECT_EQ(isGameOn->Value(), c.gameOnAfter);
    }
}

TEST_F(PauseHandlerTest, PauseToTheCurrentScreenIsRefused) {
    game->Activate();
    isGameOn->SetValue(true);
    canPause->SetValue(true);
    // Both flags allow a pause here, so the refusal can only come from the target being the
    // current screen already.
    pause->Pause(game);
    EXPECT_TRUE(pause->LastPauseRefused());
    EXPECT_TRUE(isGameOn->Value());
}

// A popup opened some other way stays open when an Unpause answers a refused pause.
TEST_F(PauseHandlerTest, UnpauseAfterRefusedPauseClosesNothing) {
    game->Activate();
    isGameOn->SetValue(true);
    canPause->SetValue(true);
    other->Activate();  // not through the pause handler
    canPause->SetValue(false);
    pause->Pause(popup);
    EXPECT_EQ(system->CurrentPopupState(), other);
    pause->Unpause();
    EXPECT_EQ(system->CurrentPopupState(), other);
    // The Unpause uses up the refusal, so it is ignored once and the next pair works normally.
    EXPECT_FALSE(pause->LastPauseRefused());
    // The next accepted pause and its unpause behave as usual.
    canPause->SetValue(true);
    pause->Pause(popup);
    EXPECT_EQ(system->CurrentPopupState(), popup);
    pause->Unpause();
    // Opening the pause popup put the other one on the popup history, so unpausing returns to it
    // and not to the empty popup.
    EXPECT_EQ(system->CurrentPopupState(), other);
}

TEST_F(PauseHandlerTest, UnpauseScreenGoesBackAScreenWhenNoPopupIsOpen) {
    game->Activate();
    isGameOn->SetValue(true);
    canPause->SetValue(true);
    // Pause takes a screen as well as a popup. The menu goes on top of the screen history, and
    // UnpauseScreen steps back to the gameplay screen and turns the flag on again.
    pause->Pause(menu);  // a screen
    EXPECT_EQ(system->CurrentState(), menu);
    EXPECT_FALSE(isGameOn->Value());
    pause->UnpauseScreen();
    EXPECT_EQ(system->CurrentState(), game);
    EXPECT_TRUE(isGameOn->Value());
}

}  // namespace
}  // namespace ui
