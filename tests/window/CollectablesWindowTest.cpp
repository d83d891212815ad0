// A level in a skin and over a background that are not the first ones, in a
// real (virtual) window: the board picture behind the bottles is background
// 4's and every bottle wears skin 5; the screenshot is kept for a look.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "../engine/TempFolder.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "app/scenes/GameScenes.h"
#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/ThemesManager.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/DrawListPainter.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "window/GameInWindow.h"
#include "window/WindowTestSupport.h"

namespace app {
namespace {

using window_testing::kBuilt;

TEST(CollectablesWindow, ALevelInSkinFiveOverBackgroundFour) {
    // Declared first, so it outlives the game that paints with it.
    engine::DrawListPainter painter;
    window_testing::GameInWindow game{"collectables"};
    engine::SdlSettings s = window_testing::TestWindowSettings("Vialmix skins");
    s.vSync = false;
    ASSERT_NO_FATAL_FAILURE(game.Start(s, painter));
    engine::Engine& e = game.E();
    engine::SdlBackend* window = &game.Backend();
    AutoPlayer* player = &game.Player();
    player->pourBudget = -1;
    auto run = [&](const std::function<bool()>& done, double seconds, bool autoplay) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            e.Loop().RunFrame();
            if (autoplay) player->Tick();
        }
        return done();
    };
    auto* backgrounds = e.Assets().Find<economy::BackgroundsUnlockingManager>("BackgroundsUnlockingManager");
    ASSERT_NE(backgrounds, nullptr);
    // The first start's data build picks background 1; the choice comes after it.
    ASSERT_TRUE(run([&] { return game.Screen() == "MainMenuState" && backgrounds->GameplaySystemsInitialized(); }, 30, false));
    // Bought on the collection screen, as far as the game can tell.
    e.Assets().Find<framework::ListVariable_String>("PlayerData_UnlockedBottles")->Add("Bottles/5");
    e.Assets().Find<framework::ListVariable_String>("PlayerData_UnlockedBackgrounds")->Add("Backgrounds/4");
    e.Assets().Find<framework::StringVariable>("PlayerData_SelectedBackground")->SetValue("Backgrounds/4");
    auto* themes = e.Assets().Find<economy::ThemesManager>("ThemesManager");
    ASSERT_NE(themes, nullptr);
    themes->TryDownloadUnlockedThemes();  // as after a purchase or a level-end unlock
    ASSERT_TRUE(run([&] { return themes->ThemeDownloaded(5) && !themes->IsDownloading(); }, 10, false));
    e.Assets().Find<framework::StringVariable>("SelectedBottleModel")->SetValue("Bottles/5");
    // Into the level without playing it, so the board stays as dealt.
    player->pourBudget = 0;
    ASSERT_TRUE(run([&] { return game.Screen() == "GameplayState"; }, 30, true));
    engine::Scene* main = e.Scenes().GetSceneByName(kMainSceneName);
    auto* board = main->Find("Board")->GetComponent<gameplay::BottleManager>();
    auto dressed = [&] {
        for (int i = 0; i < board->ActiveBottles(); ++i) {
            const auto& w = board->BottleControllers()[i]->GetComponent<gameplay::BottleRenderers>()->wiring;
            if (w.outline->sprite != "skin5_outline" || w.glass->sprite != "skin5_body") return false;
        }
        return board->ActiveBottles() > 0;
    };
    auto boardPicture = [&] {
        for (const char* set : {"Backgrounds/Set1/Board", "Backgrounds/Set2/Board"}) {
            auto* r = main->Find(set)->GetComponent<engine::SpriteRenderer>();
            if (r->sprite == "bg_forest" && r->Alpha() > 0.99f) return true;
        }
        return false;
    };
    ASSERT_TRUE(run([&] { return dressed() && boardPicture() && AutoPlayer::BoardAtRest(*board); }, 30, false))
        << "dressed " << dressed() << ", background " << boardPicture() << ", at rest " << AutoPlayer::BoardAtRest(*board);
    for (int i = 0; i < 30; ++i) e.Loop().RunFrame();
    std::string error;
    ASSERT_TRUE(window->SaveScreenshot(kBuilt + "/level_in_skin5_over_background4.png", error)) << error;

    // The top of the view shows background 4's board picture (its deep green top).
    const window_testing::WindowPixels pixels(*window, *engine::Camera::Main());
    const window_testing::Rgb top = pixels.At({0.f, engine::Camera::Main()->orthographicSize * 0.995f});
    EXPECT_GT(top.g, top.r) << top.r << "," << top.g << "," << top.b;
    EXPECT_GT(top.g, top.b);
}

}  // namespace
}  // namespace app
