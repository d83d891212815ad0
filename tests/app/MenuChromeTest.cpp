// The menu chrome as the built main scene places it: the power-up bar
// follows the screen state and the level's end, the switches come from their
// remote keys' defaults, and the gameplay canvas is held by reference.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "ui/menus/CanvasActivatorReference.h"
#include "ui/menus/UI_StateObjectToggler.h"
#include "ui/shell/PauseHandler.h"

namespace app {
namespace {

class MenuChromeTest : public testing::GameFixture {
protected:
    static engine::SceneObject* Find(const char* path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static engine::SceneObject* PowerUpBar() { return Find("UI/GameplayCanvas/Safe/BottomBar"); }
    static engine::CanvasGroup* BarGroup() { return PowerUpBar()->GetComponent<engine::CanvasGroup>(); }
    static float UndoDiscAlpha() { return PowerUpBar()->FindChild("UndoButton")->GetComponent<engine::Image>()->color.a; }
    static bool AtRest() { return Board() && AutoPlayer::BoardAtRest(*Board()); }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) E().Loop().RunFrame();
    }
};

TEST_F(MenuChromeTest, PowerUpBarFollowsTheScreenAndTheLevel) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    ASSERT_NE(PowerUpBar(), nullptr);
    auto* byState = PowerUpBar()->GetComponent<ui::UI_StateObjectToggler>();
    ASSERT_NE(byState, nullptr);
    EXPECT_FALSE(byState->IsOn());

    player->pourBudget = 0;  // only the play button
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && AtRest(); }, 600, true));
    Settle(30);
    EXPECT_TRUE(byState->IsOn());
    EXPECT_FLOAT_EQ(UndoDiscAlpha(), 1.f);
    EXPECT_TRUE(BarGroup()->interactable);

    // The settings popup over the board: the bar fades out and takes no press.
    ui::PauseHandler* pause = Asset<ui::PauseHandler>("PauseHandler");
    pause->Pause(Asset<ui::UIStateBase>("SettingsPopup"));
    Settle(30);
    EXPECT_FALSE(byState->IsOn());
    EXPECT_FALSE(BarGroup()->interactable);
    EXPECT_FLOAT_EQ(UndoDiscAlpha(), 0.f);
    pause->Unpause();
    Settle(30);
    EXPECT_TRUE(byState->IsOn());
    EXPECT_TRUE(BarGroup()->interactable);
    EXPECT_FLOAT_EQ(UndoDiscAlpha(), 1.f);

    // Solving the level hides the bar a moment later; the next level's start
    // (not the win, which already counts the next level) shows it again.
    float lowest = 1.f;
    int filled = 0, started = 0;
    Asset<framework::SimpleEvent>("OnAllBottlesFilled")->Subscribe(framework::Listener<>([&] { ++filled; }));
    Asset<framework::SimpleEvent>("OnLevelStart")->Subscribe(framework::Listener<>([&] { ++started; }));
    player->pourBudget = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            lowest = std::min(lowest, BarGroup()->alpha);
            return started > 0 && PlayingLevel() == 2 && AtRest();
        },
        60 * 30, true));
    EXPECT_EQ(filled, 1);
    EXPECT_FLOAT_EQ(lowest, 0.f);
    Settle(2);
    EXPECT_FLOAT_EQ(BarGroup()->alpha, 1.f);
}

TEST_F(MenuChromeTest, SwitchesDefaultOnAndTheGameplayCanvasIsHeld) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    auto* rewards = Asset<framework::BoolVariable_Configurable>("ShowRewardsInWinScreen");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Key(), "show_rewards_in_win_screen");
    EXPECT_TRUE(rewards->Value());
    engine::SceneObject* support = Find("UI/SettingsCanvas/Panel/SupportButton");
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->ActiveSelf());

    auto* reference = Asset<ui::CanvasActivatorReference>("GameplayCanvasReference");
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(reference->Reference(), nullptr);
    EXPECT_EQ(reference->Reference()->Owner()->Name(), "GameplayCanvas");
    EXPECT_NE(reference->GraphicRaycaster(), nullptr);
}

}  // namespace
}  // namespace app
