// The whole game in a real (virtual) window: level 40 played by the solver's
// taps, then level 41, which has fewer bottles; an extra bottle is given and
// poured into. A screenshot at rest shows every bottle: each layer of each
// bottle, the extra one included, is drawn in its colour at its height, read
// back from the window's pixels.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/IntVariable.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "gameplay/solver/SolverHelper.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "window/GameInWindow.h"
#include "window/WindowTestSupport.h"

namespace app {
namespace {

using window_testing::kBuilt;
// The clock of a window is real time; the pours run this much faster so the
// level is played in seconds.
constexpr float kTimeScale = 6.f;

gameplay::BottleManager* Board() {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    engine::SceneObject* b = main && main->IsLoaded() ? main->Find("Board") : nullptr;
    return b ? b->GetComponent<gameplay::BottleManager>() : nullptr;
}
std::string Screen() { return window_testing::GameInWindow::Screen(); }
int PlayingLevel() {
    return engine::Engine::Current().Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel")->Value();
}
std::vector<gameplay::LayerArray> Layers(const gameplay::BottleManager& m) {
    std::vector<gameplay::LayerArray> out;
    for (int i = 0; i < m.ActiveBottles(); ++i) out.push_back(m.BottleControllers()[i]->Layers().shown);
    return out;
}

TEST(LevelChangeWindow, LevelFortyOneAfterFortyShowsEveryBottle) {
    // Declared first, so it outlives the game that paints with it.
    engine::DrawListPainter painter;
    window_testing::GameInWindow game{"level41"};
    engine::SdlSettings s = window_testing::TestWindowSettings("Vialmix level change");
    s.vSync = false;
    ASSERT_NO_FATAL_FAILURE(game.Start(s, painter));
    engine::Engine& e = game.E();
    engine::SdlBackend* window = &game.Backend();
    AutoPlayer* player = &game.Player();
    player->pourBudget = -1;
    std::string error;
    auto run = [&](const std::function<bool()>& done, double seconds, bool autoplay) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            e.Loop().RunFrame();
            if (autoplay) player->Tick();
        }
        return done();
    };

    ASSERT_TRUE(run([] { return Screen() == "MainMenuState"; }, 30, false));
    e.Assets().Find<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(40);
    e.Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(40);
    e.Loop().SetTimeScale(kTimeScale);
    auto onBoard = [](int level, int fewerThan) {
        return [level, fewerThan] {
            auto* m = Board();
            return m && Screen() == "GameplayState" && PlayingLevel() == level && m->ActiveBottles() < fewerThan &&
                   AutoPlayer::BoardAtRest(*m) && !gameplay::SolverHelper::IsCompleted(Layers(*m));
        };
    };
    ASSERT_TRUE(run(onBoard(40, 99), 60, true));
    const int level40Bottles = Board()->ActiveBottles();
    ASSERT_TRUE(run(onBoard(41, level40Bottles), 240, true)) << "level " << PlayingLevel();
    player = &game.NewPlayer();  // without any tap it had queued for the new board
    player->pourBudget = 0;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) e.Loop().RunFrame();
    };
    frames(5);

    e.Assets().Find<economy::Resource_SoftCurrency>("PlayerData_ExtraBottles")->SetValue(2);
    const int extra = Board()->ActiveBottles();
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/ExtraBottleButton"));
    frames(10);
    ASSERT_EQ(Board()->ActiveBottles(), extra + 1);
    auto tapBottle = [&](int index) {
        auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
        const engine::Vec3 p = display->GetBottlePosition(*Board()->BottleControllers()[index]);
        const engine::Vec2 at = engine::Camera::Main()->WorldToScreen({p.x, p.y});
        player->Tap(at.x, at.y);
        frames(5);
    };
    int source = 0;
    while (Board()->BottleControllers()[source]->NumberOfColorsInBottle() == 0) ++source;
    tapBottle(source);
    tapBottle(extra);
    ASSERT_TRUE(run([] { return AutoPlayer::BoardAtRest(*Board()); }, 30, false));
    e.Loop().SetTimeScale(1.f);
    frames(20);  // fades and waves settle
    ASSERT_GT(Board()->BottleControllers()[extra]->NumberOfColorsInBottle(), 0);

    const window_testing::WindowPixels pixels(*window, *engine::Camera::Main());
    ASSERT_TRUE(window->SaveScreenshot(kBuilt + "/level41_after_level40.png", error)) << error;

    // Each layer at the middle of its band: the liquid is masked to the tube's
    // interior (mask pixels 36..312 of 336 at 100 per unit).
    const gameplay::BottleManager& m = *Board();
    int layersSeen = 0;
    for (int i = 0; i < m.ActiveBottles(); ++i) {
        SCOPED_TRACE("bottle " + std::to_string(i));
        const gameplay::BottleController* c = m.BottleControllers()[i];
        const gameplay::Bottle& b = *c->GetBottle();
        const auto* liquid = c->GetComponent<gameplay::BottleRenderers>()->wiring.liquid;
        const engine::Vec3 bottom = engine::WorldTransform::TransformPoint(*liquid->Owner(), {0.f, -1.44f, 0.f});
        const float interior = 2.76f;
        for (int k = 0; k < c->NumberOfColorsInBottle(); ++k) {
            const float middle = (b.FillAmountFor(k) + b.FillAmountFor(k + 1)) * 0.5f;
            const window_testing::Rgb drawn = pixels.At({bottom.x, bottom.y + middle * interior});
            EXPECT_TRUE(window_testing::Near(drawn, b.BottleColors()[k], 90))
                << "layer " << k << " drawn " << drawn.r << "," << drawn.g << "," << drawn.b;
            ++layersSeen;
        }
    }
    EXPECT_GT(layersSeen, 0);
}

}  // namespace
}  // namespace app
