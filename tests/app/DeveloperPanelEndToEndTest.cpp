// The developer panel exists only in a developer run; there, five quick taps
// on the menu's title show its button, which opens the panel over the menu,
// and the back key closes it; with the panel's tools at rest the game plays
// as ever.

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/GameFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "framework/variables/Guarded_IntVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/solver/HeuristicAdjuster.h"
#include "gameplay/solver/LevelSolverComponent.h"
#include "gameplay/solver/MovesMaker.h"
#include "ui/menus/UI_CheatMenu.h"
#include "ui/menus/UI_DebugActivator.h"

namespace app {
namespace {

class DeveloperPanelEndToEnd : public testing::GameFixture {
protected:
    static engine::SceneObject* Find(const char* path) { return E().Scenes().GetSceneByName(kMainSceneName)->Find(path); }
    // The panel's control of that name, wherever its page put it.
    static engine::Button* PanelButton(const std::string& name) {
        std::vector<engine::SceneObject*> open{Find("UI/DeveloperCanvas")};
        while (!open.empty()) {
            engine::SceneObject* o = open.back();
            open.pop_back();
            if (!o) continue;
            if (o->Name() == name) return o->GetComponent<engine::Button>();
            for (engine::SceneObject* child : o->Children()) open.push_back(child);
        }
        return nullptr;
    }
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

// Auto-play, switched on from the panel, plays levels 1-5 by itself through
// their win screens, one pour at a time; switched off, or with the gameplay
// screen not in front, it plays nothing.
TEST_F(DeveloperPanelEndToEnd, AutoPlayPlaysTheFirstLevelsUnattended) {
    EnableDeveloperTools(E());
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600, true));
    auto* mover = Board()->Owner()->GetComponent<gameplay::MovesMaker>();
    engine::Button* autoPlay = PanelButton("AutoPlay");
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(autoPlay, nullptr);
    autoPlay->onClick.Invoke();  // the panel is closed, so no press reaches it
    mover->MakeMoves({gameplay::Move(0, 1)});
    EXPECT_FALSE(mover->IsPlaying()) << "played with the menu in front";

    RunUntil([] { return false; }, 30);
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }, 600));
    int mostPouring = 0;
    const bool played = RunUntil(
        [&] {
            int pouring = 0;
            for (int i = 0; i < Board()->ActiveBottles(); ++i)
                pouring += Board()->BottleControllers()[static_cast<size_t>(i)]->IsPouringOut() ? 1 : 0;
            mostPouring = std::max(mostPouring, pouring);
            return PlayingLevel() == 6;
        },
        60 * 240);
    EXPECT_TRUE(played) << "level " << PlayingLevel() << " " << Screen() << " " << Popup() << " " << mover->IsPlaying();
    EXPECT_EQ(mostPouring, 1);

    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && !System()->IsFocusedStatePopup(); }, 600));
    autoPlay->onClick.Invoke();  // the panel is closed, so no press reaches it
    mover->MakeMoves({gameplay::Move(0, 1)});
    EXPECT_FALSE(mover->IsPlaying()) << "played while switched off";
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(PlayingLevel(), 6);
}

// Solve all works through the real level set from the level being played,
// tuning starts on its own solver, and stop ends both.
TEST_F(DeveloperPanelEndToEnd, SolveAllAndTuneRunUntilStopped) {
    EnableDeveloperTools(E());
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600, true));
    auto* solver = Board()->Owner()->GetComponent<gameplay::LevelSolverComponent>();
    auto* tuner = Board()->Owner()->GetComponent<gameplay::HeuristicAdjuster>();
    ASSERT_NE(solver, nullptr);
    ASSERT_NE(tuner, nullptr);
    ASSERT_NE(solver->Solver(), nullptr);
    auto* stored = Asset<gameplay::HeuristicAdjustmentsVariable>("HeuristicAdjustments");
    const auto before = stored->Set().Items();
    PanelButton("SolveAll")->onClick.Invoke();
    ASSERT_TRUE(solver->Solver()->IsSolvingAll());
    EXPECT_TRUE(RunUntil([&] { return solver->Solver()->CurrentLevel() > 3; }, 60 * 60)) << solver->Solver()->CurrentLevel();
    PanelButton("Tune")->onClick.Invoke();
    EXPECT_TRUE(tuner->IsAdjusting());
    PanelButton("Stop")->onClick.Invoke();
    EXPECT_TRUE(RunUntil([&] { return !solver->Solver()->IsSolvingAll() && !tuner->IsAdjusting(); }, 60 * 60));
    const int reached = solver->Solver()->CurrentLevel();
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(solver->Solver()->CurrentLevel(), reached);
    // The pass cut short is not stored.
    EXPECT_EQ(stored->Set().Items(), before);
}

}  // namespace
}  // namespace app
