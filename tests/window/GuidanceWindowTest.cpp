// The guidance art in a real (virtual) window: a hint's arrow over the bottle
// to lift on level 5, then level 2's good and bad icons over the bottles once
// one is lifted. Each is saved as a screenshot and read back from the pixels.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "../engine/TempFolder.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/WorldTransform.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/DrawListPainter.h"
#include "engine/scene2d/Camera.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/events/LoadLevelEvent.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/hints/HintDisplayer.h"
#include "gameplay/solver/SolverHelper.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "window/GameInWindow.h"
#include "window/WindowTestSupport.h"

namespace app {
namespace {

using window_testing::kBuilt;

// Gives null until the main scene has loaded, so polling code can call it from the first frame on.
engine::SceneObject* MainObject(const char* path) {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    return main && main->IsLoaded() ? main->Find(path) : nullptr;
}
// Looks the board up afresh on each call, so no pointer to it has to be kept while levels change.
gameplay::BottleManager* Board() {
    engine::SceneObject* b = MainObject("Board");
    return b ? b->GetComponent<gameplay::BottleManager>() : nullptr;
}
std::string Screen() { return window_testing::GameInWindow::Screen(); }
int PlayingLevel() {
    return engine::Engine::Current().Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel")->Value();
}
// The null check comes first because the later steps need a board. Comparing the playing level
// keeps a settled board of the previous level from passing, and a board at rest but already solved
// does not count either.
bool LevelOnBoard(int level) {
    auto* m = Board();
    if (!m || Screen() != "GameplayState" || PlayingLevel() != level || !AutoPlayer::BoardAtRest(*m)) return false;
    std::vector<gameplay::LayerArray> layers;
    for (int i = 0; i < m->ActiveBottles(); ++i) layers.push_back(m->BottleControllers()[i]->Layers().shown);
    return !gameplay::SolverHelper::IsCompleted(layers);
}
// Drops the depth: the pixel lookups take a point in the world's x and y.
engine::Vec2 At(const engine::SpriteRenderer& r) {
    const engine::Vec3 p = engine::WorldTransform::Position(*r.Owner());
    return {p.x, p.y};
}

TEST(GuidanceWindow, HintArrowsAndLevelTwoIconsAreDrawn) {
    // Declared first, so it outlives the game that paints with it.
    engine::DrawListPainter painter;
    window_testing::GameInWindow game{"guidance_window"};
    engine::SdlSettings s = window_testing::TestWindowSettings("Vialmix guidance");
    // The waits below count frames, which need not be held to the display's refresh.
    s.vSync = false;
    ASSERT_NO_FATAL_FAILURE(game.Start(s, painter));
    engine::Engine& e = game.E();
    engine::SdlBackend* window = &game.Backend();
    AutoPlayer* player = &game.Player();
    player->pourBudget = -1;
    std::string error;
    // Runs frames until the condition holds or the real-time limit passes. The condition is asked
    // once more for the result, so it must still hold then, and one with side effects runs them an
    // extra time.
    auto run = [&](const std::function<bool()>& done, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) e.Loop().RunFrame();
        return done();
    };
    // Runs a fixed number of frames with no condition, to let movement and fades go on before the
    // next step.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) e.Loop().RunFrame();
    };

    ASSERT_TRUE(run([] { return Screen() == "MainMenuState"; }, 30));
    frames(30);
    e.Assets().Find<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(5);
    // LevelOnBoard compares against this variable, so it has to be 5 before the wait for level 5.
    e.Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(5);
    frames(2);
    // The menu takes taps once its opening transition has run, which is a
    // matter of time, not of frames: tap until the level is up.
    int sinceTap = 0;
    ASSERT_TRUE(run(
        [&] {
            // The counter moves only while the menu is up, and a tap falls on counts 1, 21, 41 and
            // so on, leaving 20 frames between tries.
            if (Screen() == "MainMenuState" && ++sinceTap % 20 == 1) {
                EXPECT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
            }
            return LevelOnBoard(5);
        },
        30));
    frames(30);

    auto* hints = MainObject("Guidance")->GetComponent<gameplay::HintDisplayer>();
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/HintButton"));
    // The move is not expected at once after the tap, so frames run until there is one.
    ASSERT_TRUE(run([hints] { return hints->NextMove().has_value(); }, 20));
    frames(10);
    {
        // No frame runs between this and the screenshot, so the saved image matches the state
        // being checked.
        const window_testing::WindowPixels pixels(*window, *engine::Camera::Main());
        ASSERT_TRUE(window->SaveScreenshot(kBuilt + "/hint_arrows.png", error)) << error;
        const window_testing::Rgb arrow = pixels.At(At(*hints->arrowDown));
        // A warm yellow or orange passes, such as 240,180,60; white fails on its blue, and a dark
        // background on its red.
        EXPECT_TRUE(arrow.r > 180 && arrow.g > 120 && arrow.b < 120) << arrow.r << "," << arrow.g << "," << arrow.b;
    }

    // Loads level 2 straight through the event, without going back to the menu.
    e.Assets().Find<framework::LoadLevelEvent>("OnLoadLevel")->Invoke(2);
    ASSERT_TRUE(run([] { return LevelOnBoard(2); }, 30));
    frames(30);
    auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
    const engine::Vec3 p = display->GetBottlePosition(*Board()->BottleControllers()[0]);
    // Taps are given in screen coordinates, so the bottle's world position goes through the camera
    // first.
    const engine::Vec2 tap = engine::Camera::Main()->WorldToScreen({p.x, p.y});
    player->Tap(tap.x, tap.y);
    frames(30);
    auto* tutorial = MainObject("Guidance")->GetComponent<gameplay::TutorialManager>();
    const window_testing::WindowPixels pixels(*window, *engine::Camera::Main());
    ASSERT_TRUE(window->SaveScreenshot(kBuilt + "/level2_icons.png", error)) << error;
    int iconsSeen = 0;
    // Below each icon's centre its disc shows its colour: green good, red bad.
    auto discColour = [&](const engine::SpriteRenderer& r) { return pixels.At(At(r) + engine::Vec2{0.f, -0.28f}); };
    if (tutorial->goodBottleHint->Enabled()) {
        const window_testing::Rgb c = discColour(*tutorial->goodBottleHint);
        // Green must lead both other channels by more than 40: 60,180,90 passes, while a grey of
        // 150,150,150 fails.
        EXPECT_TRUE(c.g > c.r + 40 && c.g > c.b + 40) << c.r << "," << c.g << "," << c.b;
        ++iconsSeen;
    }
    // Only enabled icons are read, since a disabled one leaves just the background at its place.
    for (auto& bad : tutorial->badBottleHints)
        if (bad->Enabled()) {
            const window_testing::Rgb c = discColour(*bad);
            EXPECT_TRUE(c.r > c.g + 60 && c.r > c.b + 60) << c.r << "," << c.g << "," << c.b;
            ++iconsSeen;
        }
    // Without this count the test would pass with no icon enabled, as both colour checks would be
    // skipped.
    EXPECT_EQ(iconsSeen, 2);  // level 2's three bottles: the lifted one and two marked
}

}  // namespace
}  // namespace app
