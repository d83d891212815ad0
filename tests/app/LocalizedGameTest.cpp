// The running game's texts and languages: every text of the built scenes
// goes through the localisation service with a key every table has; the
// language chosen on a first start stays; the main menu's language choice;
// a remote value from the data folder reaches the game and is stored.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "app/GameFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/gui/Text.h"
#include "leaderboards/simulated/FakeLeaderboardTimeDisplayer.h"
#include "services/localization/LanguageVariable.h"
#include "platform/AdPlaceholder.h"
#include "services/localization/LocalizedTextBase.h"
#include "services/localization/UIText_VariableDisplay_Language.h"
#include "services/localization/UI_LanguageButton.h"
#include "ui/views/UI_VersionText.h"

namespace app {
namespace {

using framework::Language;

// Runs the game under a chosen system locale. The locale goes into the environment before the base
// fixture starts the game, and the helpers then read texts out of the live main scene by object
// path.
class LocalizedGameTest : public testing::GameFixture {
protected:
    // LC_ALL and LC_MESSAGES take precedence over LANG in the usual locale lookup, so they are
    // cleared first; a value left by the developer's shell could otherwise decide the language.
    // All of this has to come before the base SetUp, which starts the game.
    void SetUp() override {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", language, 1);
        GameFixture::SetUp();
    }
    // The game goes down first, while its locale is still in place; then LANG is removed so that
    // it does not reach the next test in the same process.
    void TearDown() override {
        GameFixture::TearDown();
        unsetenv("LANG");
    }
    // The second RunUntil has a condition that never holds, so it just runs out its count of 30
    // and returns false; comparing with false turns that into success. If the menu is not reached
    // within 600, the && skips the wait and the result is false.
    bool ReachMenu() {
        return RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }, 600) &&
               RunUntil([] { return false; }, 30) == false;
    }
    static services::LanguageVariable* Current() { return Asset<services::LanguageVariable>("Settings_Language"); }
    static engine::SceneObject* MainObject(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    // A missing object or text component yields a marker holding the path instead of a null, so a
    // failed comparison says which path was wrong.
    static std::string TextAt(const std::string& path) {
        engine::SceneObject* o = MainObject(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }

    // Read by SetUp, so a later change has no effect on the running game; a test that wants
    // another locale for a restart sets LANG itself.
    const char* language = "fr_FR.UTF-8";
};

// Numbers (stock badges, the hint's "NN%"), the version line and the
// leaderboard's time left (written from the localised time format) are the
// only texts without a key.
bool ExemptText(const engine::Text& t) {
    // A full-screen ad's placeholder stands for network content.
    for (const engine::SceneObject* o = t.Owner(); o; o = o->Parent())
        if (o->GetComponent<platform::AdPlaceholder>()) return true;
    if (t.Owner()->GetComponent<ui::UI_VersionText>()) return true;
    if (t.Owner()->GetComponent<leaderboards::FakeLeaderboardTimeDisplayer>()) return true;
    // Passes "+3" or "25%", but one letter or space is enough to require a key. The cast matters
    // because isdigit is undefined for negative values, which the bytes of accented or Cyrillic
    // UTF-8 text can be where char is signed.
    for (char c : t.text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '%') return false;
    return true;
}

TEST_F(LocalizedGameTest, EveryTextOfTheScenesIsLocalisedWithAKeyEveryTableHas) {
    ASSERT_TRUE(ReachMenu());
    auto* service = Asset<services::LocalizationSystem>("LocalizationSystem");
    auto* config = Asset<framework::ZamrockGameConfig_Localization>("GameConfig_Localization");
    ASSERT_TRUE(service && config);
    int localized = 0;
    for (const char* sceneName : {kLoadingSceneName, kMainSceneName}) {
        engine::Scene* scene = E().Scenes().GetSceneByName(sceneName);
        ASSERT_NE(scene, nullptr) << sceneName;
        for (engine::SceneObject* root : scene->Roots())
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
                const std::string path = std::string(sceneName) + ": " + text->Owner()->Name();
                std::string key;
                // The key comes from the first source that fits: a localised component on the
                // text's own object, then a language display, whose key follows its variable's
                // current value, then a language button on the parent. Only a text with none of
                // these may be skipped as empty or exempt.
                if (auto* l = text->Owner()->GetComponent<services::LocalizedTextBase>()) key = l->Key();
                else if (auto* d = text->Owner()->GetComponent<services::UIText_VariableDisplay_Language>())
                    key = services::LocalizationSystem::LanguageNameKey(d->variable->Value());
                else if (auto* b = text->Owner()->Parent() ? text->Owner()->Parent()->GetComponent<services::UI_LanguageButton>()
                                                           : nullptr)
                    key = services::UI_LanguageButton::LabelKey(b->localization);
                else if (text->text.empty() || ExemptText(*text))
                    continue;
                else {
                    // A non-fatal failure, so one run lists all the texts that lack a key instead
                    // of stopping at the first.
                    ADD_FAILURE() << path << " shows \"" << text->text << "\" without a key";
                    continue;
                }
                ++localized;
                for (Language l : {Language::English, Language::French, Language::German, Language::Russian}) {
                    const auto* table = config->Table(l);
                    EXPECT_TRUE(table && table->count(key))
                        << path << ": key \"" << key << "\" not in the " << *framework::EnumExtensions::Name(l) << " table";
                }
            }
    }
    // Guards against a walk that finds next to nothing, in which case the loop above would pass
    // without checking much.
    EXPECT_GE(localized, 20);
    // In French on this first start, with a real text and not its key.
    EXPECT_EQ(Current()->Value(), Language::French);
    EXPECT_EQ(TextAt("UI/MainMenuCanvas/Safe/PlayButton/Label"), "JOUER");
    EXPECT_EQ(TextAt("UI/MainMenuCanvas/Safe/LevelCard/LevelNumber"), "Niveau 1");
}

TEST_F(LocalizedGameTest, TheFirstStartsLanguageStaysOnLaterStarts) {
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(Current()->Value(), Language::French);
    // The restart now sees a German system, so French can only persist if the stored choice wins
    // over the locale.
    setenv("LANG", "de_DE.UTF-8", 1);
    NewProcess();
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(Current()->Value(), Language::French);
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString("Settings_Language"), "French");
    EXPECT_EQ(TextAt("UI/MainMenuCanvas/Safe/Title"), "Vialmix");
    EXPECT_EQ(TextAt("UI/MainMenuCanvas/Safe/Tagline"), "versez, triez, détendez-vous");
}

TEST_F(LocalizedGameTest, TheLanguageButtonOpensTheChoiceAndAChoiceSetsTheLanguageAndCloses) {
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(TextAt("UI/MainMenuCanvas/Safe/LanguageButton/Label"), "Français");
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/LanguageButton"));
    ASSERT_TRUE(RunUntil([] { return System()->CurrentPopupState() && System()->CurrentPopupState()->Name() == "LanguagePopup"; }, 60));
    RunUntil([] { return false; }, 40);
    // Russian is named in its own script although the game is in French at this point.
    EXPECT_EQ(TextAt("UI/LanguagePopupCanvas/Panel/LangRussian/Label"), "Русский");
    // The back key closes it without a change.
    E().Headless()->InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return !System()->IsFocusedStatePopup(); }, 60));
    EXPECT_EQ(Current()->Value(), Language::French);
    RunUntil([] { return false; }, 40);
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/LanguageButton"));
    RunUntil([] { return false; }, 60);
    ASSERT_TRUE(player->TapButton("UI/LanguagePopupCanvas/Panel/LangGerman"));
    ASSERT_TRUE(RunUntil([] { return !System()->IsFocusedStatePopup(); }, 60));
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(Current()->Value(), Language::German);
    EXPECT_EQ(TextAt("UI/MainMenuCanvas/Safe/PlayButton/Label"), "SPIELEN");
    EXPECT_EQ(TextAt("UI/MainMenuCanvas/Safe/LanguageButton/Label"), "Deutsch");
    // The settings panel has not been opened in this test, so its title shows that a language
    // change also reaches texts that are not on screen.
    EXPECT_EQ(TextAt("UI/SettingsCanvas/Panel/Header/Title"), "Einstellungen");
    // The autoplayer closes the choice when it meets it.
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/LanguageButton"));
    RunUntil([] { return false; }, 60);
    ASSERT_TRUE(System()->IsFocusedStatePopup());
    // The final true hands control to the autoplayer; without it the popup would stay open, as the
    // wait before has just shown.
    EXPECT_TRUE(RunUntil([] { return !System()->IsFocusedStatePopup(); }, 120, true));
}

class RemoteValueGameTest : public testing::GameFixture {
protected:
    void SetUp() override {
        // The temporary stream is closed at the end of this statement, so the document is complete
        // on disk before the game starts. The number is written as a string, and the test expects
        // the integer 5 from it.
        std::ofstream(folder.path() / platform::RemoteConfigClient::kDataFolderFileName) << R"({"undos_level_start": "5"})";
        GameFixture::SetUp();
    }
};

TEST_F(RemoteValueGameTest, ADataFolderDocumentReachesTheGameAndIsStored) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    RunUntil([] { return false; }, 30);
    auto* undos = Asset<framework::IntVariable>("UndosLevelStart");
    EXPECT_EQ(undos->Value(), 5);
    // Both variables are set before Play is tapped, so that the button starts level 3.
    Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(3);
    Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(3);
    RunUntil([] { return false; }, 2);
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }, 120));
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(PlayingLevel(), 3);
    engine::SceneObject* undo = E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/GameplayCanvas/Safe/BottomBar/UndoButton");
    ASSERT_NE(undo, nullptr);
    // Level 3 is below the remote value 5, so undo stays hidden, while restart, whose own value is
    // still 3, is already shown. The pair shows that the document changed only the setting it
    // names.
    EXPECT_FALSE(undo->ActiveSelf());
    engine::SceneObject* restart = E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/GameplayCanvas/Safe/BottomBar/RestartButton");
    EXPECT_TRUE(restart->ActiveSelf());  // 3 as shipped
    NewProcess();
    // The stored entry goes by the remote key, not by the UndosLevelStart asset name, and is kept
    // as text.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString("undos_level_start"), "5");
}

}  // namespace
}  // namespace app
