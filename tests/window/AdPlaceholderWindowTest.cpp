// The real ad flow in a (virtual) window: a level past the tutorials is won
// by taps, the next-level button asks for the "level_complete" ad, and the
// mediation stand-in's placeholder lies over the win screen until the player
// (here the autoplayer) closes it. The screenshot shows it there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/scenes/GameScenes.h"
#include "engine/gui/Button.h"
#include "engine/render/DrawListPainter.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "platform/AdMediation.h"
#include "platform/AdPlaceholder.h"
#include "window/GameInWindow.h"
#include "window/WindowTestSupport.h"

namespace app {
namespace {

using window_testing::GameInWindow;

TEST(AdPlaceholderWindow, TheLevelCompleteAdLiesOverTheWinScreenUntilItsCloseIsTapped) {
    engine::DrawListPainter painter;
    GameInWindow game{"ad_placeholder"};
    game.realAds = true;
    engine::SdlSettings s = GameInWindow::Settings("Vialmix ad placeholder");
    s.width = 540;
    s.height = 960;
    s.softwareRenderer = true;
    ASSERT_NO_FATAL_FAILURE(game.Start(s, painter));
    engine::Engine& e = GameInWindow::E();
    ASSERT_TRUE(GameInWindow::RunUntil([] { return GameInWindow::Screen() == "MainMenuState"; }));
    for (const char* level : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"})
        e.Assets().Find<framework::IntVariable>(level)->SetValue(6);
    // The win screen's own next-level press asks for the ad (a level-end board would take it over).
    e.Assets().Find<framework::BoolVariable_Configurable>("ShowLevelEndLeaderboard")->SetValue(false);
    auto* ads = e.Assets().Find<monetization::AdsSystem>("AdsSystem");
    ASSERT_TRUE(GameInWindow::RunUntil([ads] { return ads->interstitialHandler.HighestPriorityLoadedAd() != nullptr; },
                                       0.1));
    app::AutoPlayer& player = game.Player();
    player.pourBudget = -1;
    // Played by taps until the win screen's button has been pressed and the ad is up.
    bool shown = false;
    for (int i = 0; i < 60 * 120 && !shown; ++i) {
        e.Loop().RunFrame();
        if (!(shown = platform::AdPlaceholder::Current() != nullptr)) player.Tick();
    }
    ASSERT_TRUE(shown) << GameInWindow::Screen();
    EXPECT_EQ(GameInWindow::System()->CurrentPopupState()->Name(), "WinScreen") << "the ad lies over the win screen";
    ASSERT_TRUE(GameInWindow::RunUntil([] { return true; }, 2.5));
    ASSERT_NE(platform::AdPlaceholder::Current(), nullptr) << "on a screen it waits for the player's close";
    const auto folder = std::filesystem::path(VIALMIX_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(game.Backend().SaveScreenshot((folder / "ad_placeholder_portrait.png").string(), error)) << error;
    int w = 0, h = 0;
    const std::vector<unsigned char> px = game.Backend().ReadPixels(w, h);
    ASSERT_GT(w * h, 0);
    // The backdrop covers the screen: near black a quarter of the way down.
    const unsigned char* p = &px[(static_cast<std::size_t>(h / 4) * w + w / 2) * 4];
    EXPECT_LT(p[0] + p[1] + p[2], 3 * 40) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);

    const std::size_t hidden = platform::AdMediation::Instance().Calls("hidden").size();
    ASSERT_TRUE(GameInWindow::RunUntil(
        [&player] {
            player.Tick();
            return platform::AdPlaceholder::Current() == nullptr;
        },
        0.5))
        << "the autoplayer closes it";
    EXPECT_EQ(platform::AdMediation::Instance().Calls("hidden").size(), hidden + 1);
}

}  // namespace
}  // namespace app
