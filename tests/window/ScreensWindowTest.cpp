// The game's screens in a real (virtual) window, portrait and landscape: a
// screenshot of each (loading, main menu, settings popup, board, a reminder's
// present, leaderboard) in the build
// folder, and every text a player reads measured against what is drawn
// behind it. The frame is drawn again without its texts; the pixels under
// each line of text are its background, and the text's colour (with its
// alpha, blended over them) must reach 4.5:1 against them, the contrast the
// WCAG asks of normal text, on all but the odd anti-aliased pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/UI_FloatingBubble.h"
#include "economy/rewards/WinChestHandler.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/CloudStorageSelectProgressEvent.h"
#include "framework/events/StringActionEvent.h"
#include "services/cloudsave/SelectedProgressLocation.h"
#include "app/AutoPlayer.h"
#include "window/GameInWindow.h"
#include "app/Game.h"
#include "app/scenes/GameScenes.h"
#include "engine/gui/Button.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "engine/TempFolder.h"
#include "engine/animation/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/DrawListPainter.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/Guarded_IntVariable.h"
#include "framework/variables/IntVariable.h"
#include "engine/io/DateTime.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/variables/BoolVariable.h"
#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/simulated/FakeLeaderboardAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "ui/shell/PauseHandler.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/RewardedAdManager.h"
#include "platform/AdMediation.h"
#include "platform/LocalNotifications.h"
#include "services/connectivity/InternetReachability.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {
namespace {

constexpr float kMinimumContrast = 4.5f;
constexpr int kAllPowerUpsLevel = 6;
// Share of a text's background pixels allowed below the minimum: the soft
// edge of a sprite passing under a glyph box, not a background.
constexpr float kOutlierShare = 0.03f;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(float r, float g, float b) { return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b); }
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

struct Shape {
    const char* name;
    int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

struct TextReading {
    std::string text;
    float contrast = 0.f;  // what all but the outliers of its background reach
};

class ScreensWindowTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        engine::SdlSettings s = window_testing::GameInWindow::Settings("Vialmix screens");
        s.width = GetParam().width;
        s.height = GetParam().height;
        s.softwareRenderer = true;
        clearColor_ = s.clearColor;
        game_.Start(s, painter_);
        if (HasFatalFailure()) return;
        backend_ = &game_.Backend();
        player_ = &game_.Player();
    }
    void TearDown() override { game_.Stop(); }

    static engine::Engine& E() { return engine::Engine::Current(); }
    static ui::UISystem* System() { return window_testing::GameInWindow::System(); }
    static std::string Screen() { return window_testing::GameInWindow::Screen(); }
    static bool RunUntil(const std::function<bool()>& done, double settle = 1.2) {
        return window_testing::GameInWindow::RunUntil(done, settle);
    }

    void Screenshot(const std::string& screen) {
        std::string error;
        const auto folder = std::filesystem::path(VIALMIX_BINARY_DIR) / "screens";
        std::filesystem::create_directories(folder);
        std::string shape = GetParam().width > GetParam().height ? "landscape" : "portrait";
        EXPECT_TRUE(backend_->SaveScreenshot((folder / (screen + "_" + shape + ".png")).string(), error)) << error;
    }

    // The last frame drawn again without its texts, read back as RGBA rows (top row first).
    std::vector<unsigned char> DrawBehindTexts(const engine::DrawList& frame, int& w, int& h) {
        engine::DrawList behind;
        for (const engine::DrawCommand& c : frame)
            if (c.kind != engine::DrawKind::Text) behind.Add(c.kind) = c;
        backend_->Device().Clear(clearColor_);
        engine::DrawListPainter().Paint(behind, backend_->Device(), E().GetTime().realtimeSinceStartup);
        return backend_->ReadPixels(w, h);
    }

    // Every text of the last frame that nothing drawn above covers.
    std::vector<TextReading> ReadTexts() {
        const engine::DrawList& frame = engine::SceneRenderer::Main().LastDrawList();
        int w = 0, h = 0;
        const std::vector<unsigned char> px = DrawBehindTexts(frame, w, h);
        std::vector<TextReading> out;
        for (std::size_t i = 0; i < frame.Size(); ++i) {
            const engine::DrawCommand& c = frame[i];
            if (c.kind != engine::DrawKind::Text || c.color.a < 0.02f || UnderALayer(frame, i)) continue;
            TextReading reading;
            std::vector<float> ratios;
            for (const engine::DrawTextLine& line : c.lines) {
                if (line.length <= 0) continue;
                const std::string_view text = std::string_view(c.text).substr(line.start, line.length);
                if (text.find_first_not_of(" \t") == std::string_view::npos) continue;
                reading.text += (reading.text.empty() ? "" : " ") + std::string(text);
                // The glyphs' box as the painter places it (y down here).
                const engine::Vec2 size = backend_->Device().MeasureText(text, StyleOf(c));
                int x0 = std::max(0, static_cast<int>(line.origin.x));
                int x1 = std::min(w, static_cast<int>(line.origin.x + size.x));
                int y0 = std::max(0, static_cast<int>(h - line.origin.y - size.y));
                int y1 = std::min(h, static_cast<int>(h - line.origin.y));
                // A rect mask shows only what lies inside it (clip y up, rows y down).
                if (c.clipped) {
                    x0 = std::max(x0, static_cast<int>(c.clip.x));
                    x1 = std::min(x1, static_cast<int>(c.clip.x + c.clip.width));
                    y0 = std::max(y0, static_cast<int>(h - c.clip.y - c.clip.height));
                    y1 = std::min(y1, static_cast<int>(h - c.clip.y));
                }
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
                        const float r = p[0] / 255.f, g = p[1] / 255.f, b = p[2] / 255.f, a = c.color.a;
                        const float ink = Luminance(a * c.color.r + (1 - a) * r, a * c.color.g + (1 - a) * g,
                                                    a * c.color.b + (1 - a) * b);
                        ratios.push_back(Contrast(ink, Luminance(r, g, b)));
                    }
            }
            if (ratios.empty()) continue;  // blank, or wholly off the screen
            std::sort(ratios.begin(), ratios.end());
            reading.contrast = ratios[static_cast<std::size_t>(kOutlierShare * (ratios.size() - 1))];
            out.push_back(reading);
        }
        return out;
    }

    // The style the painter draws a text command with.
    static engine::TextStyle StyleOf(const engine::DrawCommand& c) {
        engine::TextStyle style;
        style.fontFile = c.font.ends_with(".ttf") ? c.font : std::string();
        style.language = style.fontFile.empty() && !c.font.empty() ? c.font : "en";
        switch (c.fontStyle) {
            case engine::FontStyle::Bold: style.face = engine::FontFace::Bold; break;
            case engine::FontStyle::Italic: style.face = engine::FontFace::Italic; break;
            case engine::FontStyle::BoldItalic: style.face = engine::FontFace::BoldItalic; break;
            default: style.face = engine::FontFace::Regular;
        }
        style.sizePixels = c.fontSize;
        return style;
    }

    // A text that a canvas drawn above its own covers (a popup's dimmed
    // backdrop over the screen beneath) is not read through it.
    static bool UnderALayer(const engine::DrawList& frame, std::size_t text) {
        const engine::DrawCommand& t = frame[text];
        const auto bounds = [](const engine::DrawCommand& c) {
            float x0 = c.quad[0].x, y0 = c.quad[0].y, x1 = x0, y1 = y0;
            for (const engine::Vec2& p : c.quad)
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            return std::array<float, 4>{x0, y0, x1, y1};
        };
        const auto a = bounds(t);
        for (std::size_t j = text + 1; j < frame.Size(); ++j) {
            const engine::DrawCommand& c = frame[j];
            if (c.world || c.order <= t.order || c.color.a < 0.01f) continue;
            const auto b = bounds(c);
            if (a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]) return true;
        }
        return false;
    }

    // From the main menu, plays level kAllPowerUpsLevel by taps until the
    // button at `path` on the popup `popupName` takes a press (90 s of frames
    // at most), then lets it settle.
    bool PlayUntilPopupButton(const char* popupName, const char* path, double settle) {
        for (const char* level : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"})
            E().Assets().Find<framework::IntVariable>(level)->SetValue(kAllPowerUpsLevel);
        if (!RunUntil([] { return true; }, 0.1)) return false;
        player_->pourBudget = -1;
        const auto ready = [popupName, path] {
            engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
            engine::SceneObject* o = main ? main->Find(path) : nullptr;
            auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
            auto* popup = System()->CurrentPopupState();
            return popup && popup->Name() == popupName && button && button->IsInteractable();
        };
        bool reached = false;
        for (int i = 0; i < 60 * 90 && !reached; ++i) {
            E().Loop().RunFrame();
            if (!(reached = ready())) player_->Tick();
        }
        return reached && RunUntil(ready, settle);
    }

    void ExpectReadable(const char* screen) {
        SCOPED_TRACE(screen);
        const auto texts = ReadTexts();
        EXPECT_FALSE(texts.empty()) << "no text read";
        for (const TextReading& t : texts) {
            EXPECT_GE(t.contrast, kMinimumContrast) << "\"" << t.text << "\" against its background";
            std::printf("contrast on %s, %s: \"%s\" %.2f:1\n", screen, GetParam().name, t.text.c_str(), t.contrast);
        }
    }

    engine::SdlBackend* backend_ = nullptr;
    AutoPlayer* player_ = nullptr;

private:
    engine::DrawListPainter painter_;  // the window's own drawing, as the game does it
    window_testing::GameInWindow game_{"screens"};
    engine::Color clearColor_;
};

TEST_P(ScreensWindowTest, EveryTextReadsAgainstItsBackground) {
    ASSERT_TRUE(RunUntil([] { return true; }, 0.3));
    Screenshot("loading");
    ExpectReadable("loading");

    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }));
    Screenshot("main_menu");
    ExpectReadable("main menu");

    // The map opens from level 2 on.
    E().Assets().Find<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(2);
    ASSERT_TRUE(RunUntil([] { return true; }, 0.1));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/NavBar/NavLevels"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "LevelMapState"; }));
    Screenshot("level_map");
    ExpectReadable("level map");
    ASSERT_TRUE(player_->TapButton("UI/LevelMapCanvas/Safe/Header/BackButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }));

    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/SettingsButton"));
    ASSERT_TRUE(RunUntil([] { return System()->IsFocusedStatePopup(); }));
    Screenshot("settings");
    ExpectReadable("settings");

    ASSERT_TRUE(player_->TapButton("UI/SettingsCanvas/Panel/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !System()->IsFocusedStatePopup(); }, 0.5));
    // A level with every power-up button and its stock badge.
    for (const char* level : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"})
        E().Assets().Find<framework::IntVariable>(level)->SetValue(kAllPowerUpsLevel);
    ASSERT_TRUE(RunUntil([] { return true; }, 0.1));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }));
    Screenshot("gameplay");
    ExpectReadable("gameplay");

    // Out of hints with the coins for one: the hint button's buy look, its
    // price tag where the count was.
    E().Assets().Find<framework::IntVariable>("CostHints")->SetValue(60);
    E().Assets().Find<framework::Guarded_IntVariable>("PlayerData_Coins")->SetValue(250);
    E().Assets().Find<framework::Guarded_IntVariable>("PlayerData_Hints")->SetValue(0);
    ASSERT_TRUE(RunUntil([] { return true; }, 0.8));
    Screenshot("gameplay_hint_buy");
    ExpectReadable("gameplay, hint to buy");
}

// Opened from a reminder with reward data: the present's popup over the main menu.
TEST_P(ScreensWindowTest, TheReminderPresentReadsOverTheMainMenu) {
    platform::LocalNotifications::Instance().SetLaunchIntent("3_daily;coins");
    const bool shown = RunUntil([] {
        auto* popup = System() ? System()->CurrentPopupState() : nullptr;
        return Screen() == "MainMenuState" && popup && popup->Name() == "GenericPopup";
    });
    platform::LocalNotifications::Instance().SetLaunchIntent(std::nullopt);
    ASSERT_TRUE(shown);
    Screenshot("present");
    ExpectReadable("present");
}

// The player's name and avatar editor, from the main menu's profile button.
TEST_P(ScreensWindowTest, TheNameAndAvatarEditorReadsOverTheMainMenu) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/EditProfileButton"));
    ASSERT_TRUE(RunUntil([] {
        auto* popup = System()->CurrentPopupState();
        return popup && popup->Name() == "UserDetailsPopup";
    }));
    Screenshot("user_details");
    ExpectReadable("user details");
}

// The chest screen with its three rewards, opened over the main menu.
TEST_P(ScreensWindowTest, TheChestScreenShowsItsThreeRewards) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    E().Assets().Find<economy::WinChestHandler>("WinChestHandler")->OpenChest();
    ASSERT_TRUE(RunUntil([] {
        auto* popup = System()->CurrentPopupState();
        return popup && popup->Name() == "ChestOpeningState";
    }, 2.0));
    Screenshot("chest");
    ExpectReadable("chest");
}

// A new bottle skin's popup, announced and opened as a level end does, over the main menu.
TEST_P(ScreensWindowTest, TheSkinUnlockPopupShowsTheNewBottle) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    auto* pause = E().Assets().Find<ui::PauseHandler>("PauseHandler");
    E().Assets().Find<framework::StringActionEvent>("OnBottleModelUnlock")->Invoke("Bottles/3", [pause] { pause->Unpause(); });
    RunUntil([] { return true; }, 0.3);  // its pictures load
    E().Assets().Find<framework::SimpleEvent>("OnBottleUnlockedPopupDisplay")->Invoke();
    ASSERT_TRUE(RunUntil([] {
        auto* popup = System()->CurrentPopupState();
        return popup && popup->Name() == "UnlockBottleModelPopup";
    }, 1.0));
    RunUntil([] { return true; }, 0.5);  // past its opening
    Screenshot("skin_unlock");
    ExpectReadable("skin unlock");
}

// The floating reward bubble drifting over the board.
TEST_P(ScreensWindowTest, TheFloatingBubbleReadsOverTheBoard) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    // A real level on the board: an empty one would show its stuck notice.
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && !System()->IsFocusedStatePopup(); }));
    engine::SceneObject* o = E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/FloatingBubbleCanvas/Area/Bubble");
    ASSERT_TRUE(o);
    auto* bubble = o->GetComponent<economy::UI_FloatingBubble>();
    bubble->ShowFloatingBubble();
    ASSERT_TRUE(RunUntil([bubble] { return bubble->IsActive(); }, 2.0));
    Screenshot("gameplay_bubble");
    ExpectReadable("gameplay with the bubble");
}

// The collection from the menu's bottom bar, on its skins tab.
TEST_P(ScreensWindowTest, TheCollectionReadsOnItsSkinsTab) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/NavBar/NavCollection"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "CollectionState"; }));
    ASSERT_TRUE(RunUntil([] { return true; }, 0.6));  // the cells' grow and the tab fades settle
    Screenshot("collection");
    ExpectReadable("collection");
}

// The free-coins offer, met on leaving the shop for the board.
TEST_P(ScreensWindowTest, TheFreeCoinsOfferReadsOverTheBoard) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    E().Assets().Find<ui::UIStateBase>("GameplayState")->Activate();
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }, 0.5));
    E().Assets().Find<ui::UIStateBase>("ShopState")->Activate();
    ASSERT_TRUE(RunUntil([] { return Screen() == "ShopState"; }, 0.5));
    Screenshot("shop");
    ExpectReadable("shop");
    System()->OnBack_Screen();
    ASSERT_TRUE(RunUntil([] {
        auto* popup = System()->CurrentPopupState();
        return popup && popup->Name() == "AskRewardedPopup";
    }, 1.0));
    Screenshot("free_coins");
    ExpectReadable("free coins");
}

// A level past the tutorials won by taps: the win screen with its stars,
// ribbon, chest bar and next-level button, once the button takes a press.
TEST_P(ScreensWindowTest, TheWinScreenReadsOverTheBoard) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }));
    // The win screen itself: no leaderboard takes it over after this win.
    E().Assets().Find<framework::BoolVariable_Configurable>("ShowLevelEndLeaderboard")->SetValue(false);
    ASSERT_TRUE(PlayUntilPopupButton("WinScreen", "UI/WinScreenCanvas/NextLevelButton", 0.8))
        << Screen() << ", level " << E().Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel")->Value();
    Screenshot("win_screen");
    ExpectReadable("win screen");
}

// An ended leaderboard event's prize (first place: every line) after a won
// level, once its lines are in and its button takes a press.
TEST_P(ScreensWindowTest, ThePrizeViewReadsOverTheWinScreen) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }));
    E().Assets().Find<leaderboards::FakeLeaderboardController>("FakeLeaderboardController")->SetCurrentUserRank(0);
    const engine::DateTime later =
        engine::DateTime::FromTicks(engine::DateTime::Now().Ticks() + 8 * engine::DateTime::kTicksPerDay);
    E().Assets().Find<leaderboards::FakeLeaderboardTimer>("FakeLeaderboardTimer")->clock = [later] { return later; };
    ASSERT_TRUE(PlayUntilPopupButton("PrizeView", "UI/PrizeViewCanvas/Panel/CollectButton", 0.5)) << Screen();
    Screenshot("prize_view");
    ExpectReadable("prize view");
}

// The consent popup over the first level, as a player in the consent region
// meets it (shown through its event: the window test has no geo lookup).
TEST_P(ScreensWindowTest, TheConsentPopupReadsOverTheBoard) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }));
    E().Assets().Find<framework::SimpleEvent>("GdprShow")->Invoke();
    ASSERT_TRUE(RunUntil([] { return true; }));
    Screenshot("consent");
    ExpectReadable("consent");
}

// The progress chooser over the main menu, opened through its event as a
// sign-in into an account with cloud progress opens it, the cloud column picked.
TEST_P(ScreensWindowTest, TheProgressChooserReadsOverTheMainMenu) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    const std::map<std::string, std::string> local{{"CurrentLevel", "12"}, {"Coins", "340"}, {"Stars", "31"}};
    const std::map<std::string, std::string> cloud{{"CurrentLevel", "48"}, {"Coins", "1250"}};
    E().Assets().Find<framework::CloudStorageSelectProgressEvent>("OnCloudStorageSelectProgress")
        ->Invoke(local, cloud, [](services::SelectedProgressLocation) {});
    const auto open = [] {
        auto* popup = System()->CurrentPopupState();
        return popup && popup->Name() == "CloudStorageSelectProgressPopup";
    };
    ASSERT_TRUE(RunUntil(open));
    ASSERT_TRUE(player_->TapButton("UI/CloudProgressChooserCanvas/Panel/CloudColumn"));
    ASSERT_TRUE(RunUntil(open, 0.5));
    Screenshot("cloud_progress_chooser");
    ExpectReadable("cloud progress chooser");
}

// The rating prompt over the board, as the app-review service opens it.
TEST_P(ScreensWindowTest, TheRatingPromptReadsOverTheBoard) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }));
    System()->ChangeState(E().Assets().Find<ui::UIStateBase>("AppReviewPopup"));
    ASSERT_TRUE(RunUntil([] { return true; }));
    Screenshot("app_review");
    ExpectReadable("app review");
}

// The support form with a text too short to send: its counter in red.
TEST_P(ScreensWindowTest, TheSupportFormReadsWithItsRedCounter) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }));
    System()->ChangeState(E().Assets().Find<ui::UIStateBase>("FeedbackPopup"));
    ASSERT_TRUE(RunUntil([] { return true; }));
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    main->Find("UI/FeedbackCanvas/Panel/Input")->GetComponent<engine::InputField>()->SetText("Too short");
    ASSERT_TRUE(RunUntil([] { return true; }));
    EXPECT_EQ(main->Find("UI/FeedbackCanvas/Panel/Counter")->GetComponent<engine::Text>()->text, "9/16");
    Screenshot("feedback_form");
    ExpectReadable("feedback form");
}

// The simulated leaderboard from the main menu's bottom bar: the top three,
// the list, the pinned player row and the time left.
TEST_P(ScreensWindowTest, TheLeaderboardReadsOverItsBackground) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/NavBar/NavLeaderboard"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "FakeLeaderboardState"; }));
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    for (const char* part : {"Players/CurrentPlayer/Name", "Players/Top/Place1/Name", "Players/List/Content/Row/Name",
                             "Header/TimeLeft"}) {
        engine::SceneObject* o = main->Find(std::string("UI/LeaderboardCanvas/Safe/") + part);
        ASSERT_NE(o, nullptr) << part;
        EXPECT_FALSE(o->GetComponent<engine::Text>()->text.empty()) << part;
    }
    Screenshot("leaderboard");
    ExpectReadable("leaderboard");
}

// With the simulated board switched off the same view shows the online
// board, which nothing answers: once its service is up it stays Loading.
TEST_P(ScreensWindowTest, TheOnlineLeaderboardShowsItsLoadingState) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    E().Assets().Find<framework::BoolVariable_Configurable>("IsFakeLeaderboard")->SetValue(false);
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/NavBar/NavLeaderboard"));
    auto* state = E().Assets().Find<framework::IntVariable>("LeaderboardUIState");
    ASSERT_TRUE(RunUntil([state] { return Screen() == "FakeLeaderboardState" && state->Value() == 1; }));
    Screenshot("online_leaderboard_loading");
    ExpectReadable("online leaderboard");
}

// The events screen with two fixture events, the running one selected: its
// countdown, the navigation back, the player list with the reward boxes.
TEST_P(ScreensWindowTest, TheEventsScreenReadsWithAFixtureEvent) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    auto* events = E().Assets().Find<leaderboards::EventsSystem>("EventsSystem");
    ASSERT_NE(events, nullptr);
    leaderboards::EventsData data;
    std::string error;
    ASSERT_TRUE(data.DeserializeGetActiveEventData(R"({"now": 1700000000000, "eventsData": [
        {"index": 0, "isActive": false, "eventName": "Spring cup", "end": 1699900000000,
         "rewards": "{\"playersRewards\": [{\"rewardQuality\": 1}]}"},
        {"index": 1, "isActive": true, "isJoined": true, "eventName": "Summer cup", "end": 1700018549000,
         "rewards": "{\"playersRewards\": [{\"rewardQuality\": 3}, {\"rewardQuality\": 2}, {\"rewardQuality\": 1}, {\"rewardQuality\": 0}]}",
         "players": [{"user": "a", "score": 1520, "data": {"username": "Maja"}}, {"user": "b", "score": 1340, "data": {"username": "Tom"}},
                     {"user": "c", "score": 990, "data": {"username": "Ines"}}, {"user": "d", "score": 870, "data": {"username": "Lev"}},
                     {"user": "e", "score": 420, "data": {"username": "Ada"}}]}]})",
                                                   error))
        << error;
    events->SetEventsData(std::move(data));
    E().Assets().Find<ui::UIStateBase>("EventsState")->Activate();
    ASSERT_TRUE(RunUntil([] { return Screen() == "EventsState"; }));
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    // The arrows show once the service is up (by its failsafe).
    ASSERT_TRUE(RunUntil([events] { return events->Initialized(); }));
    ASSERT_TRUE(player_->TapButton("UI/EventsCanvas/Safe/EventCard/NextButton"));
    ASSERT_TRUE(RunUntil([main] {
        return main->Find("UI/EventsCanvas/Safe/EventCard/EventName")->GetComponent<engine::Text>()->text == "SUMMER CUP";
    }));
    Screenshot("events");
    ExpectReadable("events");
}

// With banners filling: the board with the ad strip at the bottom of the
// screen and the bottom bar lifted clear of it.
TEST_P(ScreensWindowTest, GameplayReadsWithTheBannerStripUnderTheBottomBar) {
    ASSERT_TRUE(ApplyBannerScript(BuiltAssetsFolder()));
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    // Banners show from the third level on.
    for (const char* level : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"})
        E().Assets().Find<framework::IntVariable>(level)->SetValue(kAllPowerUpsLevel);
    ASSERT_TRUE(RunUntil([] { return true; }, 0.1));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    const auto strip = [] {
        for (const auto& c : engine::SceneRenderer::Main().LastDrawList())
            if (c.kind == engine::DrawKind::Text && c.text.rfind(platform::AdMediation::kBannerTextPrefix, 0) == 0)
                return &c;
        return static_cast<const engine::DrawCommand*>(nullptr);
    };
    ASSERT_TRUE(RunUntil([&] { return Screen() == "GameplayState" && strip(); }));
    Screenshot("gameplay_banner");
    ExpectReadable("gameplay with the banner");
    // The strip's top edge (it runs from the safe area's bottom) stays below the bar.
    const engine::DrawCommand* text = strip();
    ASSERT_NE(text, nullptr);
    const float stripTop = E().GetBackend().Screen().safeArea.y + 50.f * E().GetBackend().Screen().dpi / 160.f;
    engine::SceneObject* bar = E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/GameplayCanvas/Safe/BottomBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->GetComponent<engine::RectTransform>()->WorldRect().y, stripTop - 0.5f);
}

// An ad asked for offline with nothing loaded: the no-connection popup over the board.
TEST_P(ScreensWindowTest, TheNoInternetPopupReadsOverTheBoard) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }));
    auto* ads = E().Assets().Find<monetization::AdsSystem>("AdsSystem");
    ads->rewardedAds.ready = false;
    E().Assets().Find<services::InternetReachability>("InternetReachability")->hasInternet = false;
    E().Assets().Find<monetization::RewardedAdManager>("RewardedAdManager")->Show("reward_double", {}, {}, {}, {});
    ASSERT_TRUE(RunUntil([] {
        auto* popup = System()->CurrentPopupState();
        return popup && popup->Name() == "GenericPopup";
    }));
    Screenshot("no_internet");
    ExpectReadable("no internet");
}

// The board at a level end, during its second scroll: the player's row
// lifted off the list while the list runs down to the new rank.
TEST_P(ScreensWindowTest, TheLevelEndLeaderboardLiftsThePlayersRowDuringItsClimb) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }));
    auto* controller = E().Assets().Find<leaderboards::FakeLeaderboardController>("FakeLeaderboardController");
    controller->SetCurrentUserRank(40);
    controller->SetOldEntry();
    controller->leaderboardCaching->CopyData();
    controller->UpdateCurrentPlayer(12);
    E().Assets().Find<framework::SimpleEvent>("OnActivateLeaderboardAnimator")->Invoke();
    E().Assets().Find<framework::BoolVariable>("ShouldPlayLeaderboard")->SetValue(true);
    // The board follows the level-end flag a frame later, as at a real level end.
    for (int i = 0; i < 3; ++i) E().Loop().RunFrame();
    E().Assets().Find<ui::PauseHandler>("PauseHandler")->Pause(E().Assets().Find<ui::UIStateBase>("FakeLeaderboardPopupState"));
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    auto* animator = main->Find("UI/LeaderboardCanvas")->GetComponent<leaderboards::FakeLeaderboardAnimator>();
    engine::SceneObject* copy = main->Find("UI/LeaderboardCanvas/Safe/Players/CopyHolder/CopyRow");
    // The second scroll is the one after the overlay has gone.
    ASSERT_TRUE(RunUntil(
        [&] {
            return animator->IsScrolling() &&
                   main->Find("UI/LeaderboardCanvas/LoadingOverlay")->GetComponent<engine::CanvasGroup>()->alpha == 0.f;
        },
        0.0));
    for (int i = 0; i < 20; ++i) E().Loop().RunFrame();
    ASSERT_TRUE(animator->IsScrolling());
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_GT(copy->transform.scaleX, 1.05f) << "lifted";
    Screenshot("leaderboard_level_end");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensWindowTest,
                         ::testing::Values(Shape{"portrait", 540, 960}, Shape{"landscape", 960, 540}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
