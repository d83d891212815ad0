// The online board in the running game on the headless backend: nothing
// answers it, and the level end must go on all the same.

#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "leaderboards/simulated/LeaderboardController.h"
#include "ui/states/UISystem.h"

namespace leaderboards {
namespace {

class OnlineLeaderboardEndToEndTest : public app::testing::GameFixture {};

// With the board shown at every level end, the online showing (which never
// gets its list) leaves by itself and the next level starts.
TEST_F(OnlineLeaderboardEndToEndTest, WithTheBoardShownEveryTimeTheGameStillReachesTheNextLevel) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60 * 60));
    Asset<framework::BoolVariable_Configurable>("IsFakeLeaderboard")->SetValue(false);
    Asset<framework::BoolVariable_Configurable>("ShowLeaderboardEveryTime")->SetValue(true);
    Asset<framework::BoolVariable_Configurable>("ShowLevelEndLeaderboard")->SetValue(true);
    bool boardOpened = false;
    auto* controller = Asset<LeaderboardController>("LeaderboardController");
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* popup = System() ? System()->CurrentPopupState() : nullptr;
            boardOpened = boardOpened || (popup && popup->Name() == "FakeLeaderboardPopupState");
            return PlayingLevel() == 5 && Screen() == "GameplayState";
        },
        60 * 240, true));
    EXPECT_TRUE(boardOpened) << "the online board was shown at a level end";
    EXPECT_FALSE(controller->CanPlayLeaderboard());
}

}  // namespace
}  // namespace leaderboards
