// The unlock popups in the running game, over tables from the data folder's
// remote configuration: free background 2 unlocks at level 2, free skin 2 at
// level 3. Winning level 2 shows the background's popup from the win screen,
// OK selects it, and the next level is played on it; the autoplayer takes
// every unlock and plays on.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameFixture.h"
#include "engine/gui/Image.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"
#include "platform/AddressableLoader.h"

namespace app {
namespace {

class UnlockPopupsEndToEndTest : public testing::GameFixture {
protected:
    void SetUp() override {
        std::ofstream(folder.path() / "remote_config.json")
            << R"({"backgrounds_config": "{\"d\":[{\"id\":\"1\",\"l\":0,\"c\":0,\"col\":\"#4CB6EA\"},)"
               R"({\"id\":\"2\",\"l\":2,\"c\":0,\"col\":\"#3D4D92\"}]}",)"
               R"("bottles_config": "{\"t\":[{\"a\":\"Bottles/1\",\"l\":0,\"c\":0},{\"a\":\"Bottles/2\",\"l\":3,\"c\":0}]}"})";
        GameFixture::SetUp();
    }
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static std::string Popup() {
        auto* s = System();
        return s && s->CurrentPopupState() ? s->CurrentPopupState()->Name() : std::string();
    }
    static std::string SpriteOf(const std::string& address) {
        const auto* entry = platform::AddressableLoader::Instance().Find(address);
        return entry ? entry->sprite : std::string();
    }
    // The board picture in front (the background set fully shown).
    static std::string BoardPicture() {
        for (const char* set : {"Backgrounds/Set1/Board", "Backgrounds/Set2/Board"}) {
            auto* r = Find(set)->GetComponent<engine::SpriteRenderer>();
            if (r->Alpha() >= 1.f) return r->sprite;
        }
        return {};
    }
    // Autoplays until the popup is up, leaving its buttons to the test.
    bool PlayUntilPopup(const char* popup, int limit) {
        for (int i = 0; i < limit; ++i) {
            E().Loop().RunFrame();
            if (Popup() == popup) return true;
            player->Tick();
        }
        return false;
    }
};

TEST_F(UnlockPopupsEndToEndTest, WinningTheLevelOfAFreeBackgroundShowsItsPopupAndOkPlaysTheNextLevelOnIt) {
    auto* selected = Asset<framework::StringVariable>("PlayerData_SelectedBackground");
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 2; }, 60 * 90, true));
    EXPECT_EQ(selected->Value(), "Backgrounds/1");
    ASSERT_TRUE(PlayUntilPopup("UnlockBackgroundPopup", 60 * 90)) << "from the win screen, after the unlock bar";
    EXPECT_EQ(PlayingLevel(), 3);
    RunUntil([] { return false; }, 30);
    auto* picture = Find("UI/UnlockBackgroundCanvas/Panel/PreviewFrame/Preview");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->ActiveInHierarchy());
    EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite, SpriteOf("Backgrounds/2[2]"));
    EXPECT_FALSE(Find("UI/UnlockBackgroundCanvas/Panel/PreviewFrame/Loading")->ActiveInHierarchy());
    const auto owned = Asset<framework::ListVariable_String>("PlayerData_UnlockedBackgrounds")->Value();
    EXPECT_NE(std::find(owned.begin(), owned.end(), "Backgrounds/2"), owned.end());

    ASSERT_TRUE(player->TapButton("UI/UnlockBackgroundCanvas/Panel/OkButton"));
    ASSERT_TRUE(RunUntil([] { return Popup() == "WinScreen"; }, 60)) << "back to the win screen";
    EXPECT_EQ(selected->Value(), "Backgrounds/2");
    // The win screen goes on to the next level, played on the new background.
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && Popup() != "WinScreen"; }, 60 * 30, true));
    EXPECT_EQ(PlayingLevel(), 3);
    ASSERT_TRUE(RunUntil([] { return BoardPicture() == SpriteOf("Backgrounds/2[1]"); }, 120))
        << BoardPicture() << " instead of " << SpriteOf("Backgrounds/2[1]");
}

TEST_F(UnlockPopupsEndToEndTest, TheBackKeyClosesTheBackgroundPopupChoosingNothing) {
    ASSERT_TRUE(PlayUntilPopup("UnlockBackgroundPopup", 60 * 180));
    RunUntil([] { return false; }, 30);
    E().Headless()->InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return Popup() == "WinScreen"; }, 60));
    EXPECT_EQ(Asset<framework::StringVariable>("PlayerData_SelectedBackground")->Value(), "Backgrounds/1");
}

TEST_F(UnlockPopupsEndToEndTest, TheAutoplayerTakesEveryUnlockAndPlaysOn) {
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 5; }, 60 * 240, true));
    EXPECT_EQ(Asset<framework::StringVariable>("PlayerData_SelectedBackground")->Value(), "Backgrounds/2");
    EXPECT_EQ(Asset<framework::StringVariable>("SelectedBottleModel")->Value(), "Bottles/2");
}

}  // namespace
}  // namespace app
