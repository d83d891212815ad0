// The level map in the running game: the menu's Levels button opens it on
// the current level, a completed level's button replays that level, and the
// back key leads home; only a level that starts plays the start sound.

#include <gtest/gtest.h>

#include "GameFixture.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "platform/AnalyticsClient.h"
#include "ui/map/UI_MapLevelButton.h"
#include "ui/map/UI_MapScroll.h"
#include "ui/map/UI_MapUnlockItem.h"

namespace app {
namespace {

class LevelMapEndToEndTest : public testing::GameFixture {
protected:
    static constexpr const char* kHome = "UI/GameplayCanvas/Safe/TopBar/HomeButton";
    static engine::SceneObject* Object(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static int CurrentLevel() { return Asset<framework::IntVariable>("PlayerData_CurrentLevel")->Value(); }
    bool Tap(const std::string& path) {
        if (!player->TapButton(path)) return false;
        for (int i = 0; i < 40; ++i) E().Loop().RunFrame();
        return true;
    }
    // The map's button now showing `level`, by its path.
    static std::string ButtonPath(int level) {
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 10; ++j) {
                const std::string path =
                    "UI/LevelMapCanvas/Safe/View/Content/Line" + std::to_string(k) + "/Level" + std::to_string(j);
                engine::SceneObject* o = Object(path);
                auto* b = o ? o->GetComponent<ui::UI_MapLevelButton>() : nullptr;
                if (b && b->Level() == level) return path + "/Disc";
            }
        return {};
    }
    // Reports of `name` whose "screen" is "progress", with their "action" (empty when none).
    static std::vector<std::string> ProgressReports(const std::string& name) {
        std::vector<std::string> actions;
        for (const auto& e : platform::AnalyticsClient::Instance().Events()) {
            if (e.name != name) continue;
            std::string screen, action;
            for (const auto& [key, value] : e.params) {
                if (key == "screen") screen = std::get<std::string>(value);
                if (key == "action") action = std::get<std::string>(value);
            }
            if (screen == "progress") actions.push_back(action);
        }
        return actions;
    }
    static std::size_t Plays() { return engine::AudioSystem::Main().Headless()->Plays().size(); }
    static bool StartPlayedSince(std::size_t from) {
        const auto& plays = engine::AudioSystem::Main().Headless()->Plays();
        return std::any_of(plays.begin() + static_cast<long>(from), plays.end(),
                           [](const auto& p) { return p.clip == "start"; });
    }
};

TEST_F(LevelMapEndToEndTest, AWonLevelReplaysFromTheMapAndTheCurrentLevelStays) {
    Stop();
    auto& store = engine::PreferenceStore::Instance();
    store.Reopen(folder.path());
    for (const char* key : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"}) store.SetString(key, "3");
    store.SetString("usePlayerPrefs", "true");
    store.Flush();
    Start();
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 4; }, 60 * 120, true)) << "level " << PlayingLevel();
    // Past level 3's win screen, on level 4's board.
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && !System()->IsFocusedStatePopup(); }, 60 * 20, true));
    player->pourBudget = 0;
    ASSERT_TRUE(RunUntil([this] { return Screen() == "MainMenuState" || !Tap(kHome); }, 20));

    ASSERT_TRUE(Tap("UI/MainMenuCanvas/Safe/NavBar/NavLevels"));
    ASSERT_EQ(Screen(), "LevelMapState");
    EXPECT_EQ(ProgressReports("action_select_content").size(), 1u);
    EXPECT_TRUE(ProgressReports("action_interact_content").empty());
    auto* current = Object(ButtonPath(4));
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->Parent()->FindChild("GreenShadow")->ActiveSelf());
    EXPECT_FALSE(Object(ButtonPath(5))->Parent()->FindChild("GreenShadow")->ActiveSelf());
    // The skins and backgrounds that the shown levels unlock stand beside them.
    std::vector<std::string> shownUnlocks;
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 10; ++j) {
            engine::SceneObject* o =
                Object("UI/LevelMapCanvas/Safe/View/Content/Line" + std::to_string(k) + "/Unlock" + std::to_string(j));
            auto* item = o ? o->GetComponent<ui::UI_MapUnlockItem>() : nullptr;
            if (item && (o->FindChild("Bottle")->ActiveSelf() || o->FindChild("Background")->ActiveSelf()))
                shownUnlocks.push_back(item->ItemSprite());
        }
    EXPECT_FALSE(shownUnlocks.empty());
    for (const std::string& sprite : shownUnlocks) EXPECT_FALSE(sprite.empty());

    // A locked level's button does nothing; the back key leaves for the menu.
    const std::size_t beforeLocked = Plays();
    ASSERT_TRUE(Tap(ButtonPath(7)));
    EXPECT_EQ(Screen(), "LevelMapState");
    EXPECT_FALSE(StartPlayedSince(beforeLocked));
    // Every tap on a level is an interaction, played or not.
    EXPECT_EQ(ProgressReports("action_interact_content"), std::vector<std::string>{"map_level_click"});
    E().Headless()->InjectBackKey();
    for (int i = 0; i < 40; ++i) E().Loop().RunFrame();
    ASSERT_EQ(Screen(), "MainMenuState");

    ASSERT_TRUE(Tap("UI/MainMenuCanvas/Safe/NavBar/NavLevels"));
    const std::size_t beforeReplay = Plays();
    ASSERT_TRUE(Tap(ButtonPath(2)));
    EXPECT_EQ(Screen(), "GameplayState");
    EXPECT_TRUE(StartPlayedSince(beforeReplay));
    EXPECT_EQ(PlayingLevel(), 2);
    EXPECT_EQ(CurrentLevel(), 4);
    EXPECT_EQ(ProgressReports("action_select_content").size(), 2u);
    EXPECT_EQ(ProgressReports("action_interact_content").size(), 2u);
}

}  // namespace
}  // namespace app
