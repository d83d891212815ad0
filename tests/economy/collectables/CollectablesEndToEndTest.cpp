// Skins and backgrounds in the running game: a skin table whose free skin
// unlocks at level 2 (from the data folder's remote configuration), the
// level end that gives it, the bottles dressed in it, a restart, and the
// background sets following the screens.

#include <gtest/gtest.h>

#include <fstream>

#include "app/GameFixture.h"
#include "economy/collectables/BackgroundChanger.h"
#include "economy/collectables/BottleModelChanger.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"
#include "gameplay/bottle/BottleConfigurationManager.h"
#include "gameplay/bottle/BottleRenderers.h"

namespace economy {
namespace {

using Strings = std::vector<std::string>;

// Each test starts from a two-row skin table and reads the result back through the real scene. The
// helpers look assets and objects up on every call and keep no pointers, so they work the same
// after a restart inside a test.
class CollectablesEndToEndTest : public app::testing::GameFixture {
protected:
    void SetUp() override {
        // The value of bottles_config is JSON text inside a JSON string, hence the doubled
        // escaping: the outer document is parsed first, then the string it yields.
        std::ofstream(folder.path() / "remote_config.json")
            << R"({"bottles_config": "{\"t\":[{\"a\":\"Bottles/1\",\"l\":0,\"c\":0},{\"a\":\"Bottles/2\",\"l\":2,\"c\":0}]}"})";
        // The base set-up comes last so that the table is already in the data folder when the game
        // is set up over it.
        GameFixture::SetUp();
    }
    static framework::ListVariable_String* OwnedSkins() {
        return Asset<framework::ListVariable_String>("PlayerData_UnlockedBottles");
    }
    static framework::StringVariable* Selected() { return Asset<framework::StringVariable>("SelectedBottleModel"); }
    // The condition is never true, so RunUntil spends its whole limit of n frames; its false
    // result is expected and dropped.
    void Frames(int n) { RunUntil([] { return false; }, n); }
    bool ReachMainMenu() { return RunUntil([] { return Screen() == "MainMenuState"; }, 600); }
    // Every pool bottle's outline and body sprites.
    static bool Dressed(const std::string& outline, const std::string& body) {
        // One bottle with either sprite wrong fails the whole check, so a half-dressed board does
        // not pass. With no bottles in the pool the loop is skipped and the answer is true.
        for (const auto* c : Board()->BottleControllers()) {
            const auto& w = c->GetComponent<gameplay::BottleRenderers>()->wiring;
            if (w.outline->sprite != outline || w.glass->sprite != body) return false;
        }
        return true;
    }
    static engine::SceneObject* Backgrounds() {
        // The scene is used without a null check, so call this only while the main scene is
        // loaded.
        return E().Scenes().GetSceneByName(app::kMainSceneName)->Find("Backgrounds");
    }
    // A picture of the background sets, "Set1/Home" say.
    static engine::SpriteRenderer* Picture(const std::string& path) {
        return E().Scenes().GetSceneByName(app::kMainSceneName)->Find("Backgrounds/" + path)->GetComponent<engine::SpriteRenderer>();
    }
    static float Alpha(const std::string& path) { return Picture(path)->Alpha(); }
};

TEST_F(CollectablesEndToEndTest, WinningTheSkinsLevelOwnsItAndTheBoardWearsItOnceSelected) {
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(OwnedSkins()->Value(), (Strings{"Bottles/1"}));
    EXPECT_EQ(Selected()->Value(), "Bottles/1");
    // Both rows of the table count, 2, although only the first skin is owned at this point.
    EXPECT_EQ(Asset<framework::IntVariable>("AvailableBottles")->Value(), 2) << "the data folder's table";
    const std::string key = "PlayerData_UnlockedBottles";
    const std::string storedBefore = engine::PreferenceStore::Instance().GetString(key);

    // Playing level 3 means level 2, where the second row unlocks, has been won.
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 3; }, 60 * 90, true));
    EXPECT_EQ(OwnedSkins()->Value(), (Strings{"Bottles/1", "Bottles/2"}));
    Frames(3);
    {
        // What a kill now would leave: the database on disk holds the new list.
        engine::PreferenceStore disk(folder.path());
        // The second check alone would also pass if the list had never been stored at all, since
        // memory and disk would then agree on the old text; this one rules that out.
        EXPECT_NE(disk.GetString(key), storedBefore);
        EXPECT_EQ(disk.GetString(key), engine::PreferenceStore::Instance().GetString(key));
    }

    // The capture has to be in place before the selection changes, as the record is logged while
    // the skin is being put on.
    framework::testing::LogCapture log;
    Selected()->SetValue("Bottles/2");
    ASSERT_TRUE(RunUntil([] { return Dressed("skin2_outline", "skin2_body"); }, 120, true)) << Selected()->Value();
    // The message may arrive in either captured list, so both are searched.
    const bool refitted = std::any_of(log.console.begin(), log.console.end(), [](const std::string& l) {
        return l.find(gameplay::BottleConfigurationManager::VALUES_SET) != std::string::npos;
    }) || std::any_of(log.crash.begin(), log.crash.end(), [](const std::string& l) {
        return l.find(gameplay::BottleConfigurationManager::VALUES_SET) != std::string::npos;
    });
    EXPECT_TRUE(refitted) << "the skin's geometry record is applied";

    NewProcess();
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(OwnedSkins()->Value(), (Strings{"Bottles/1", "Bottles/2"}));
    EXPECT_EQ(Selected()->Value(), "Bottles/2");
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && Dressed("skin2_outline", "skin2_body"); }, 600, true))
        << "the next level starts in the skin";
}

TEST_F(CollectablesEndToEndTest, TheHomePictureFadesOutOnTheBoardAndAPopupChangesNothing) {
    ASSERT_TRUE(ReachMainMenu());
    Frames(40);
    auto* changer = Backgrounds()->GetComponent<BackgroundChanger>();
    // The set in front is asked for, not assumed: with set 1 selected, front is "Set1/" and back
    // is "Set2/".
    const std::string front = changer->SelectedBackgroundsSet() == 1 ? "Set1/" : "Set2/";
    const std::string back = changer->SelectedBackgroundsSet() == 1 ? "Set2/" : "Set1/";
    EXPECT_FLOAT_EQ(Alpha(front + "Home"), 1.f);
    // The board picture is fully opaque even at home, so entering the level only has to fade Home
    // from 1 to 0.
    EXPECT_FLOAT_EQ(Alpha(front + "Board"), 1.f);
    EXPECT_FLOAT_EQ(Alpha(back + "Home"), 0.f);
    EXPECT_EQ(Picture(front + "Board")->sprite, "bg_ocean");

    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }, 600, true));
    Frames(40);
    EXPECT_FLOAT_EQ(Alpha(front + "Home"), 0.f);
    EXPECT_FLOAT_EQ(Alpha(front + "Board"), 1.f);

    System()->ChangeState(Asset<ui::UIStateBase>("LanguagePopup"));
    Frames(40);
    // Without this, the unchanged alphas below would also pass if the popup had never opened.
    EXPECT_TRUE(System()->IsFocusedStatePopup());
    EXPECT_FLOAT_EQ(Alpha(front + "Home"), 0.f) << "a popup changes no alpha";
    EXPECT_FLOAT_EQ(Alpha(front + "Board"), 1.f);

    // Another background: its pictures go into the other set, which comes to the front.
    Asset<framework::StringVariable>("PlayerData_SelectedBackground")->SetValue("Backgrounds/4");
    Frames(40);
    // The names front and back still mean the sides from before the switch, so the new picture is
    // expected in back.
    EXPECT_EQ(Picture(back + "Board")->sprite, "bg_forest");
    EXPECT_FLOAT_EQ(Alpha(back + "Board"), 1.f);
    EXPECT_FLOAT_EQ(Alpha(front + "Board"), 0.f);
}

}  // namespace
}  // namespace economy
