// The onboardings in the running game: the undo button's comes on level 3,
// over the board, and the autoplayer answers it as a player would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "framework/variables/BoolVariable.h"
#include "platform/AnalyticsClient.h"

namespace app {
namespace {

class OnboardingEndToEnd : public testing::GameFixture {
protected:
    OnboardingEndToEnd() { onboardings = true; }
    // The analytics client outlives a test: each starts with no events.
    void SetUp() override {
        platform::AnalyticsClient::Instance().Clear();
        GameFixture::SetUp();
    }
    static bool Reported(const std::string& name) {
        const auto events = platform::AnalyticsClient::Instance().Events();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
    }
    static bool Displayed(const char* name) { return Asset<framework::BoolVariable>(name)->Value(); }
    static std::string Popup() {
        auto* p = System()->CurrentPopupState();
        return p ? p->Name() : std::string();
    }
    static engine::SceneObject* Undo() {
        return E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/GameplayCanvas/Safe/BottomBar/UndoButton");
    }
};

TEST_F(OnboardingEndToEnd, UndoOnboardingOnLevelThreeIsTappedThrough) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600, true));
    Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(3);
    Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(3);
    player->pourBudget = 0;
    ASSERT_TRUE(RunUntil([] { return Popup() == "OnboardingPopup"; }, 600, true));
    EXPECT_TRUE(Displayed("Onboarding_UndoDisplayed"));
    EXPECT_FALSE(Displayed("Onboarding_RestartDisplayed"));
    ASSERT_TRUE(RunUntil([] { return Undo()->GetComponent<engine::Canvas>() != nullptr; }, 120));
    EXPECT_TRUE(Undo()->GetComponent<engine::Canvas>()->overrideSorting);
    EXPECT_FALSE(Reported("tutorial_undo"));

    // The autoplayer taps the highlighted button; the board is back (in play),
    // the undo button loses its borrowed canvas and the completion is recorded.
    ASSERT_TRUE(RunUntil([] { return Reported("tutorial_undo"); }, 600, true));
    ASSERT_TRUE(RunUntil([] { return Popup() != "OnboardingPopup" && Undo()->GetComponent<engine::Canvas>() == nullptr; },
                         120));
    EXPECT_EQ(Screen(), "GameplayState");
    RunUntil([] { return false; }, 2);
    EXPECT_TRUE(Displayed("IsGameOn"));

    // The level is played on to its win; the next start offers the restart's.
    player->pourBudget = -1;
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 4 && Popup() == "OnboardingPopup"; }, 60 * 120, true))
        << "level " << PlayingLevel() << ", popup " << Popup() << ", game on " << Displayed("IsGameOn");
    EXPECT_TRUE(Displayed("Onboarding_RestartDisplayed"));
    EXPECT_FALSE(Displayed("Onboarding_ExtraBottleDisplayed"));
    ASSERT_TRUE(RunUntil([] { return Reported("tutorial_restart"); }, 600, true));

    // Shown once: the flags outlive the process.
    NewProcess();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600, true));
    EXPECT_TRUE(Displayed("Onboarding_UndoDisplayed"));
    EXPECT_TRUE(Displayed("Onboarding_RestartDisplayed"));
}

// Unattended play from level 3 meets every onboarding once, in priority
// order, and answers each (the inversion's leaves the game choosing a bottle
// to invert, which the autoplayer puts away).
TEST_F(OnboardingEndToEnd, AutoplayAnswersEveryOnboardingOnce) {
    Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(3);
    Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(3);
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 9; }, 60 * 60 * 6, true)) << "level " << PlayingLevel();
    std::vector<std::string> order;
    for (const auto& e : platform::AnalyticsClient::Instance().Events())
        // (the level tutorials' steps report as "tutorial_step_...")
        if (e.name.rfind("tutorial_", 0) == 0 && e.name.rfind("tutorial_step_", 0) != 0) order.push_back(e.name);
    EXPECT_EQ(order, (std::vector<std::string>{"tutorial_undo", "tutorial_restart", "tutorial_extra_bottle",
                                               "tutorial_hint", "tutorial_inversion"}));
}

// The menu's touches: the map's button locked on level 1, the bubbles shown
// on the menu and not over the board.
TEST_F(OnboardingEndToEnd, MapButtonLockedOnLevelOneAndBubblesOnTheMenuOnly) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600, true));
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    engine::SceneObject* map = main->Find("UI/MainMenuCanvas/Safe/NavBar/NavLevels");
    engine::SceneObject* bubbles = main->Find("MenuBubbles/Bubbles");
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(map->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(map->FindChild("Lock")->ActiveSelf());
    EXPECT_TRUE(bubbles->ActiveSelf());
    Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(2);
    RunUntil([] { return false; }, 2);
    EXPECT_TRUE(map->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(map->FindChild("Lock")->ActiveSelf());
    player->pourBudget = 0;
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }, 600, true));
    EXPECT_FALSE(bubbles->ActiveSelf());
}

}  // namespace
}  // namespace app
