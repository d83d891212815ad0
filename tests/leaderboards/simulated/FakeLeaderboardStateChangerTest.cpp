/*
 * Checks when a pending prize opens the prize screen over the board. There are two ways in:
 * ChangeState shows the board and then looks for a prize, and a change of the prize variable is
 * acted on a frame later while the board is the current state. Opening the prize screen also runs
 * clearPrizeContinuation once, counted here in cleared. On the menu a new prize opens nothing.
 */
#include <gtest/gtest.h>

#include "framework/runtime/Dispatcher.h"
#include "framework/variables/BoolVariable.h"
#include "leaderboards/simulated/FakeLeaderboardStateChanger.h"
#include "ui/UiTestSupport.h"
#include "ui/shell/PauseHandler.h"

namespace leaderboards {
namespace {

// The board and the prize screen are stand-in states here; their own screens
// bring the real ones.
class FakeLeaderboardStateChangerTest : public ui::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Prize changes are delivered in a later frame, so each test gets a fresh dispatcher and
        // has to run Frames to see a change arrive.
        framework::Dispatcher::ResetForTests();
        engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
        menu = MakeState<ui::UIState>("MainMenu");
        board = MakeState<ui::UIState>("FakeLeaderboard");
        rewards = MakeState<ui::UIStatePopup>("LeaderboardRewards");
        auto* canPause = Assets().Create<framework::BoolVariable>("CanPause");
        canPause->SetValue(true);
        pause = Assets().Create<ui::PauseHandler>("PauseHandler");
        pause->uiSystem = system;
        pause->emptyPopupState = emptyPopup;
        pause->isGameOn = Assets().Create<framework::BoolVariable>("IsGameOn");
        pause->canPause = canPause;
        prize = Assets().Create<PrizeVariable>("PrizeToAward");
        changer = Assets().Create<FakeLeaderboardStateChanger>("FakeLeaderboardStateChanger");
        changer->pauseHandler = pause;
        changer->fakeLeaderboardState = board;
        changer->rewardsState = rewards;
        changer->prizeToAward = prize;
        changer->uiSystem = system;
        changer->clearPrizeContinuation = [this] { ++cleared; };
        // Enabled after its fields are wired and before the menu is shown, so the changer is
        // already listening when a test sets a prize.
        changer->Enable();
        system->ChangeState(menu);
        Frames(1);
    }
    void TearDown() override {
        UiFixture::TearDown();
        framework::Dispatcher::ResetForTests();
    }
    void SetPrize(bool pending) {
        // A null pointer stands for no prize, so false takes a pending one back.
        prize->SetValue(pending ? std::make_shared<FakeLeaderboardPrize>(FakeLeaderboardPrize{100, 1, 0, 0, 0}) : nullptr);
    }
    // Gives the state's name, with a plus and the popup's name when one is open; EmptyPopup counts
    // as none open.
    std::string Shown() const {
        std::string popup = system->CurrentPopupState() ? system->CurrentPopupState()->Name() : "";
        return system->CurrentState()->Name() + (popup == "EmptyPopup" ? "" : "+" + popup);
    }

    ui::UIState *menu = nullptr, *board = nullptr;
    ui::UIStatePopup* rewards = nullptr;
    ui::PauseHandler* pause = nullptr;
    PrizeVariable* prize = nullptr;
    FakeLeaderboardStateChanger* changer = nullptr;
    int cleared = 0;
};

TEST_F(FakeLeaderboardStateChangerTest, OpeningTheBoardShowsAPendingPrizeOverIt) {
    struct Case {
        const char* name;
        bool pending;
        std::string shown;
        int cleared;
    };
    for (const Case& c : std::vector<Case>{{"no prize", false, "FakeLeaderboard", 0},
                                           {"a prize pending", true, "FakeLeaderboard+LeaderboardRewards", 1}}) {
        system->ChangeState(menu);
        system->ClearAllPopups();
        cleared = 0;
        changer->Disable();  // the board's own opening is what is tested here
        SetPrize(c.pending);
        // This frame delivers the prize change while the changer is disabled, so the popup can't
        // come from the listener and must come from ChangeState.
        Frames(1);
        changer->Enable();
        changer->ChangeState();
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_EQ(cleared, c.cleared) << c.name;
    }
}

TEST_F(FakeLeaderboardStateChangerTest, APrizeArrivingWhileTheBoardIsShownOpensThePrizeScreen) {
    changer->ChangeState();
    ASSERT_EQ(Shown(), "FakeLeaderboard");
    SetPrize(true);  // an event ends while the player looks at the board
    EXPECT_EQ(Shown(), "FakeLeaderboard") << "the change reaches listeners in a later frame";
    Frames(1);
    EXPECT_EQ(Shown(), "FakeLeaderboard+LeaderboardRewards");
    EXPECT_EQ(cleared, 1);
}

TEST_F(FakeLeaderboardStateChangerTest, APrizeArrivingElsewhereWaits) {
    SetPrize(true);
    Frames(1);
    EXPECT_EQ(Shown(), "MainMenu");
    SetPrize(false);
    Frames(1);
    // The prize is gone again by now, so even a direct check must not run the continuation.
    changer->VerifyState();
    EXPECT_EQ(cleared, 0);
}

}  // namespace
}  // namespace leaderboards
