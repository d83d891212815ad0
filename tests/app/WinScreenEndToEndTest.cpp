#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene2d/ParticleSystem.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/states/UISystem.h"

namespace app {
namespace {

class WinScreenEndToEndTest : public testing::GameFixture {
protected:
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static bool Is(const char* popup) {
        auto* s = System();
        return s && s->CurrentPopupState() && s->CurrentPopupState()->Name() == popup;
    }
    static bool OnWinScreen() { return Is("WinScreen"); }
};

// Levels 1-3 are won by taps; each win shows the win screen, whose button
// (tapped by the autoplayer once it takes a press) starts the next level.
// Level 3 is the first after the tutorial: the leaderboard takes the win
// screen over and its own next-level button goes on.
TEST_F(WinScreenEndToEndTest, LevelsOneToThreeGoThroughTheWinScreen) {
    auto* chest = Asset<framework::IntVariable>("PlayerData_RewardProgress");
    auto* coins = Asset<economy::Resource_HardCurrency>("PlayerData_Coins");
    const auto coinsBefore = coins->Value();
    std::vector<std::string> chestShown;
    int winScreens = 0, starts = 0;
    Asset<gameplay::LevelManager>("LevelManager")->OnLevelStarted +=
        framework::Listener<const gameplay::LevelStartedData&>([&starts](const gameplay::LevelStartedData&) { ++starts; });
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(RunUntil(OnWinScreen, 60 * 60, true));
        ++winScreens;
        // The screen's confetti flies as it opens.
        EXPECT_TRUE(RunUntil(
            [] {
                int particles = 0;
                for (auto* p : Find("UI/WinScreenCanvas")->GetComponentsInChildren<engine::ParticleSystem>())
                    particles += p->ParticleCount();
                return particles > 0;
            },
            30));
        EXPECT_EQ(PlayingLevel(), level + 1) << "the won level is behind";
        const std::string next = level == 3 ? "UI/LeaderboardCanvas/Safe/LevelEndButtons/NextLevelButton"
                                            : "UI/WinScreenCanvas/NextLevelButton";
        auto* button = Find(next)->GetComponent<engine::Button>();
        EXPECT_FALSE(button->IsInteractable()) << "not before its animation";
        // The third win opens the chest over the win screen: collected, the screen goes on.
        int collects = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (Is("ChestOpeningState") && player->TapButton("UI/ChestCanvas/Buttons/CollectButton")) ++collects;
                return button->IsInteractable();
            },
            60 * 30));
        EXPECT_EQ(collects, level == 3 ? 1 : 0);
        // Nothing of the board's top buttons shows through the win screen's dim.
        for (const char* part : {"HomeButton", "HomeButton/Glyph", "SettingsButton", "SettingsButton/Glyph", "ShopButton",
                                 "ShopButton/Glyph"})
            EXPECT_FLOAT_EQ(Find(std::string("UI/GameplayCanvas/Safe/TopBar/") + part)->GetComponent<engine::Image>()->color.a, 0.f)
                << part;
        const int startsBefore = starts;
        if (level == 1) {
            E().Headless()->InjectBackKey();  // the back key presses it
        } else {
            // A double tap starts one level.
            ASSERT_TRUE(player->TapButton(next));
            ASSERT_TRUE(player->TapButton(next));
        }
        ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && !OnWinScreen(); }, 60 * 5));
        RunUntil([] { return false; }, 30);
        EXPECT_EQ(starts, startsBefore + 1);
        EXPECT_EQ(PlayingLevel(), level + 1);
        chestShown.push_back(Find("UI/WinScreenCanvas/ChestBar/Back/Count")->GetComponent<engine::Text>()->text);
    }
    EXPECT_EQ(winScreens, 3);
    // The chest (3 points) fills over the three wins and opens on the third.
    EXPECT_EQ(chestShown, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    EXPECT_EQ(chest->Value(), 0);
    // Every prize holds coins, credited by their flight.
    EXPECT_GE(coins->Value(), coinsBefore + 50);
    EXPECT_EQ(Asset<framework::StringVariable>("PlayerData_ChestPrize")->Value(), "");
}

}  // namespace
}  // namespace app
