// The developer panel exists only in a developer run; there, five quick taps
// on the menu's title show its button, which opens the panel over the menu,
// and the back key closes it; with the panel's tools at rest the game plays
// as ever.

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/GameFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "framework/variables/Guarded_IntVariable.h"
#include "ui/menus/UI_CheatMenu.h"
#include "ui/menus/UI_DebugActivator.h"

namespace app {
namespace {

class DeveloperPanelEndToEnd : public testing::GameFixture {
protected:
    static engine::SceneObject* Find(const char* path) { return E().Scenes().GetSceneByName(kMainSceneName)->Find(path); }
    static std::string Popup() {
        auto* p = System()->CurrentPopupState();
        return p ? p->Name() : std::string();
    }
};

TEST_F(DeveloperPanelEndToEnd, AnOrdinaryRunHasNoPanelAndNoOpener) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600, true));
    EXPECT_EQ(Find("UI/DeveloperCanvas"), nullptr);
    EXPECT_EQ(Find("UI/MainMenuCanvas/Safe/DeveloperButton"), nullptr);
    EXPECT_EQ(Find("UI/MainMenuCanvas/Safe/Title")->GetComponent<ui::UI_DebugActivator>(), nullptr);
    EXPECT_EQ(Find("UI/GameplayCanvas/Safe/DeveloperInGameButton"), nullptr);
}

TEST_F(DeveloperPanelEndToEnd, TitleTapsShowTheButtonThatOpensThePanel) {
    EnableDeveloperTools(E());
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600, true));
    RunUntil([] { return false; }, 30);
    engine::SceneObject* button = Find("UI/MainMenuCanvas/Safe/DeveloperButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->ActiveSelf());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/Title")) << i;
        RunUntil([] { return false; }, 10);
    }
    ASSERT_TRUE(button->ActiveSelf());
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/DeveloperButton"));
    ASSERT_TRUE(RunUntil([] { return Popup() == "DeveloperPanel"; }, 60));
    // A wallet set from the panel, confirmed.
    auto* menu = Find("UI/DeveloperCanvas/Panel")->GetComponent<ui::UI_CheatMenu>();
    ASSERT_NE(menu, nullptr);
    menu->hintsInput->SetText("42");
    menu->SetHints();
    EXPECT_EQ(Asset<framework::Guarded_IntVariable>("PlayerData_Hints")->Value(), 42);
    RunUntil([] { return false; }, 40);
    E().Headless()->InjectBackKey();
    EXPECT_TRUE(RunUntil([] { return Popup() != "DeveloperPanel"; }, 60));
    EXPECT_EQ(Screen(), "MainMenuState");
    // The tools at rest leave the game as it plays.
    EXPECT_TRUE(RunUntil([] { return PlayingLevel() == 3; }, 60 * 120, true)) << "level " << PlayingLevel();
}

}  // namespace
}  // namespace app
