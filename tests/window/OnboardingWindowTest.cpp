// The undo button's onboarding on level 3 and the developer panel of a
// developer run, in a real (virtual) window: each is saved as a screenshot
// and its text read back from the pixels against its panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawListPainter.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/variables/IntVariable.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "window/GameInWindow.h"
#include "window/WindowTestSupport.h"

namespace app {
namespace {

using window_testing::GameInWindow;
using window_testing::kBuilt;

engine::SceneObject* MainObject(const char* path) {
    engine::Scene* main = engine::Engine::Current().Scenes().GetSceneByName(kMainSceneName);
    return main && main->IsLoaded() ? main->Find(path) : nullptr;
}
std::string Popup() {
    auto* p = GameInWindow::System()->CurrentPopupState();
    return p ? p->Name() : std::string();
}
int Luminance(const unsigned char* c) { return (c[0] * 299 + c[1] * 587 + c[2] * 114) / 1000; }

// The darkest and brightest pixels inside the rectangle at `path`.
std::pair<int, int> LuminanceRange(engine::SdlBackend& window, const char* path) {
    engine::SceneObject* o = MainObject(path);
    if (!o) return {-1, -1};
    const engine::Rect r = o->GetComponent<engine::RectTransform>()->WorldRect();
    int w = 0, h = 0;
    const std::vector<unsigned char> pixels = window.ReadPixels(w, h);
    int low = 255, high = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(h, static_cast<int>(r.y + r.height)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(w, static_cast<int>(r.x + r.width)); ++x) {
            const int l = Luminance(&pixels[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4]);
            low = std::min(low, l);
            high = std::max(high, l);
        }
    return {low, high};
}

// The colour at the centre of the rectangle at `path`.
window_testing::Rgb CentrePixel(engine::SdlBackend& window, const char* path) {
    const engine::Vec2 c = MainObject(path)->GetComponent<engine::RectTransform>()->WorldRect().Center();
    int w = 0, h = 0;
    const std::vector<unsigned char> pixels = window.ReadPixels(w, h);
    const unsigned char* p =
        &pixels[(static_cast<std::size_t>(h - 1 - static_cast<int>(c.y)) * w + static_cast<int>(c.x)) * 4];
    return {p[0], p[1], p[2]};
}

TEST(OnboardingWindow, UndoOnboardingAndDeveloperPanelAreReadable) {
    engine::DrawListPainter painter;
    GameInWindow game{"onboarding_window"};
    game.onboardings = true;
    engine::SdlSettings s = window_testing::TestWindowSettings("Vialmix onboarding");
    s.vSync = false;
    ASSERT_NO_FATAL_FAILURE(game.Start(s, painter));
    EnableDeveloperTools(game.E());
    engine::SdlBackend& window = game.Backend();
    AutoPlayer& player = game.Player();
    std::string error;

    ASSERT_TRUE(GameInWindow::RunUntil([] { return GameInWindow::Screen() == "MainMenuState"; }));
    game.E().Assets().Find<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(3);
    game.E().Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(3);
    GameInWindow::RunUntil([] { return true; }, 0.2);
    ASSERT_TRUE(player.TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(GameInWindow::RunUntil([] { return Popup() == "OnboardingPopup"; }, 1.0));
    ASSERT_TRUE(window.SaveScreenshot(kBuilt + "/onboarding_undo.png", error)) << error;
    // White text on the dark panel; the undo button drawn bright above the dim.
    const auto [panelLow, panelHigh] = LuminanceRange(window, "UI/OnboardingCanvas/TextPanel");
    EXPECT_LT(panelLow, 70);
    EXPECT_GT(panelHigh, 200);
    // The undo button's blue disc at full strength (not under the dim).
    const window_testing::Rgb undo = CentrePixel(window, "UI/GameplayCanvas/Safe/BottomBar/UndoButton");
    EXPECT_TRUE(undo.b > 150 && undo.b > undo.r) << undo.r << "," << undo.g << "," << undo.b;

    // Through the onboarding, back to the menu, five taps on the title.
    ASSERT_TRUE(player.TapButton("UI/OnboardingCanvas/Button"));
    ASSERT_TRUE(GameInWindow::RunUntil([] { return Popup() != "OnboardingPopup"; }, 0.5));
    ASSERT_TRUE(player.TapButton("UI/GameplayCanvas/Safe/TopBar/HomeButton"));
    ASSERT_TRUE(GameInWindow::RunUntil([] { return GameInWindow::Screen() == "MainMenuState"; }));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(player.TapButton("UI/MainMenuCanvas/Safe/Title")) << i;
        GameInWindow::RunUntil([] { return true; }, 0.1);
    }
    ASSERT_TRUE(player.TapButton("UI/MainMenuCanvas/Safe/DeveloperButton"));
    ASSERT_TRUE(GameInWindow::RunUntil([] { return Popup() == "DeveloperPanel"; }));
    ASSERT_TRUE(window.SaveScreenshot(kBuilt + "/developer_panel.png", error)) << error;
    // Ink labels on the white panel.
    const auto [rowLow, rowHigh] = LuminanceRange(window, "UI/DeveloperCanvas/Panel/Title");
    EXPECT_LT(rowLow, 90);
    EXPECT_GT(rowHigh, 220);
    // Its close button (the one the back key presses) closes it.
    ASSERT_TRUE(player.TapButton("UI/DeveloperCanvas/Panel/CloseButton"));
    EXPECT_TRUE(GameInWindow::RunUntil([] { return Popup() != "DeveloperPanel"; }, 0.3));
}

}  // namespace
}  // namespace app
