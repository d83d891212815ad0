// The sign-in popups and the progress chooser in the running game: a fake
// provider reports sign-in outcomes through the sign-in service's events, the
// handler answers with the generic popup or the chooser of the main scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "framework/systems/LanguageTable.h"
#include "framework/variables/ISerialized.h"
#include "framework/variables/StringVariable.h"
#include "services/userdata/RedisUserDataSystem.h"
#include "framework/events/CloudStorageSelectProgressEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/LogCapture.h"
#include "services/cloudsave/CloudProgressHandler.h"
#include "services/cloudsave/CloudStorageSelectDataContainer.h"
#include "services/cloudsave/CloudStorageSelectProgressController.h"
#include "services/cloudsave/CloudStorageSelectProgressRow.h"
#include "services/cloudsave/CloudStorageSystem.h"
#include "services/cloudsave/FakeAuthProvider.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/views/UIBehaviour_GenericPopup.h"

namespace app {
namespace {

using services::SelectedProgressLocation;
using Json = engine::Json::Value;

// Answers the read of both progress sets with what the test sets.
class AnsweringCloudStorage : public services::CloudStorageSystem {
public:
    // Overrides the read and the apply, so the handler works on the test's data and its calls can
    // be checked.
    AnsweringCloudStorage() : services::CloudStorageSystem("AnsweringCloudStorage") {}
    // Answers inside the call, with no frame in between, and counts the read even when no callback
    // is given. nullopt on a side means no progress was obtained there.
    void GetSelectedPlayerData(SelectedDataCallback onComplete) override {
        ++asked;
        if (onComplete) onComplete(local, cloud);
    }
    void ApplySelectedProgress(SelectedProgressLocation location) override { applied.push_back(location); }
    std::optional<Json> local, cloud;
    int asked = 0;
    std::vector<SelectedProgressLocation> applied;
};

// Puts a fake provider in front of the game's own AuthSystem and CloudProgressHandler. Tests
// report an outcome through it, run frames, then read the popup state and the main scene's texts.
class CloudSaveEndToEndTest : public testing::GameFixture {
protected:
    // The base set-up comes first since the asset lookups need the running game. A failed ASSERT
    // here skips the test body but TearDown still runs, perhaps with handler and provider null.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Frames(30);
        auth = Asset<services::AuthSystem>("AuthSystem");
        handler = Asset<services::CloudProgressHandler>("CloudProgressHandler");
        ASSERT_NE(auth, nullptr);
        ASSERT_NE(handler, nullptr);
        provider = std::make_unique<services::testing::FakeAuthProvider>(*auth);
        closeEvent = Asset<framework::SimpleEvent>("OnPopupClose");
        closeEvent->Subscribe(framework::Listener<>([this] { ++closes; }));
    }
    void TearDown() override {
        // A test may have left the handler pointing at a storage on its own stack, which is gone
        // by now; the game's own system goes back in before the base tear-down.
        if (handler) handler->cloudStorageSystem = Asset<services::CloudStorageSystem>("CloudStorageSystem");
        // The provider was built on the game's AuthSystem, so it goes before the base tears the
        // game down.
        provider.reset();
        GameFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    // Looks the key up in the running game's language, so expectations do not depend on which
    // language is set.
    static std::string Text(const char* key) {
        return Asset<services::LocalizationSystem>("LocalizationSystem")->Localize(key);
    }
    static engine::Scene* Main() { return E().Scenes().GetSceneByName(kMainSceneName); }
    static ui::UIBehaviour_GenericPopup* Popup() {
        return Main()->Find("UI/GenericPopupCanvas")->GetComponent<ui::UIBehaviour_GenericPopup>();
    }
    static services::CloudStorageSelectProgressController* Chooser() {
        return Main()->Find("UI/CloudProgressChooserCanvas")->GetComponent<services::CloudStorageSelectProgressController>();
    }
    // No state at all gives an empty text, which differs from the state named EmptyPopup that the
    // tests wait for.
    static std::string PopupState() {
        auto* p = System()->CurrentPopupState();
        return p ? p->Name() : std::string();
    }
    // The generic popup as the player sees it: (title, message, button labels).
    struct Shown {
        std::string title, message;
        std::vector<std::string> buttons;
    };
    // Reads the texts off the scene's components, not from the request that opened the popup.
    // Entries of Buttons() that give no object are skipped, so the size is the number of buttons
    // present.
    static Shown GenericPopupShown() {
        Shown s{Popup()->title->text, Popup()->description->text, {}};
        for (const auto& b : Popup()->Buttons())
            if (auto* o = b.Get()) s.buttons.push_back(o->GetComponentInChildren<engine::Text>(true)->text);
        return s;
    }
    // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void ExpectGenericPopup(const char* titleKey, const char* messageKey) {
        ASSERT_TRUE(RunUntil([] { return PopupState() == "GenericPopup"; }, 60));
        const Shown s = GenericPopupShown();
        EXPECT_EQ(s.title, Text(titleKey));
        EXPECT_EQ(s.message, Text(messageKey));
        ASSERT_EQ(s.buttons.size(), 1u);
        // The button shows its text in capitals, so the expected text goes through the same
        // ApplyCase.
        EXPECT_EQ(s.buttons[0], services::LocalizationSystem::ApplyCase(
                                    Text("sys_generic_ok"), services::LocalizationSystem::TextCase::UPPERCASE));
    }
    // Taps the popup's one button; true when that raised the close event and closed the popup.
    bool TapOk() {
        Frames(40);
        // Noted right before the tap. Exactly one more close is asked for, so a popup that raised
        // the event twice before going would run into the limit and return false.
        const int before = closes;
        if (!player->TapButton("UI/GenericPopupCanvas/Panel/Buttons/Button")) return false;
        return RunUntil([&] { return closes == before + 1 && PopupState() != "GenericPopup"; }, 120);
    }

    services::AuthSystem* auth = nullptr;
    services::CloudProgressHandler* handler = nullptr;
    std::unique_ptr<services::testing::FakeAuthProvider> provider;
    framework::SimpleEvent* closeEvent = nullptr;
    int closes = 0;
};

TEST_F(CloudSaveEndToEndTest, TheServicesStartWithTheGameOnTheirShippedSettings) {
    for (const char* name : {"FirebaseDependeciesFixer", "AuthSystem", "CloudStorageSystem", "RedisUserDataSystem"})
        EXPECT_TRUE(Asset<framework::ZamrockSystem>(name)->Initialized()) << name;
    auto* storage = Asset<services::CloudStorageSystem>("CloudStorageSystem");
    ASSERT_NE(storage->config(), nullptr);
    std::vector<std::string> progressKeys;
    for (framework::ISerialized* v : storage->config()->KeyProgressVariables()) progressKeys.push_back(v->CloudStorageKey());
    EXPECT_EQ(progressKeys, (std::vector<std::string>{"CurrentLevel", "Coins"}));
    // Each progress key has a text of its own in every language, for the chooser's rows.
    for (const char* table : {"Localization_English", "Localization_French", "Localization_German", "Localization_Russian"})
        for (const std::string& key : progressKeys)
            EXPECT_TRUE(Asset<framework::LanguageTable>(table)->texts().count(key)) << table << " " << key;

    auto* userData = Asset<services::RedisUserDataSystem>("RedisUserDataSystem");
    ASSERT_NE(userData->config(), nullptr);
    Asset<framework::StringVariable>("PlayerData_LeaderboardPlayerName")->SetValue("Alice");
    Asset<framework::StringVariable>("Country_Code")->SetValue("FR");
    // The whole object is compared, so a further variable in the dictionary would fail here.
    EXPECT_EQ(userData->GetVariablesAsDictionary(), (Json{{"name", "Alice"}, {"country", "FR"}}));
    EXPECT_TRUE(std::filesystem::exists(BuiltAssetsFolder() / "sprites" / (userData->config()->DefaultFlag() + ".png")));
}

TEST_F(CloudSaveEndToEndTest, SignInOutcomesShowTheirPopupWithOneOkButtonThatCloses) {
    struct Row {
        const char* what;
        std::function<void(services::testing::FakeAuthProvider&)> report;
        const char* title;
        const char* message;
    };
    const Row rows[] = {
        {"sign-in failed", [](auto& p) { p.ReportLogin(false, "old", "new"); }, "sys_error", "sys_login_error"},
        {"account linked", [](auto& p) { p.ReportAccountLinked(true); }, "sys_success", "sys_account_linked_message"},
        {"link failed", [](auto& p) { p.ReportAccountLinked(false); }, "sys_error", "sys_account_link_error"},
        {"no internet", [](auto& p) { p.ReportNoInternet(); }, "sys_no_internet_title", "sys_no_internet_message"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.report(*provider);
        ASSERT_NO_FATAL_FAILURE(ExpectGenericPopup(row.title, row.message));
        // The popup has to be gone before the next row, or that row's check could read this one's
        // state.
        EXPECT_TRUE(TapOk());
    }
}

TEST_F(CloudSaveEndToEndTest, ASignInThatKeepsTheUserOrComesFromAnotherAccountShowsNothing) {
    AnsweringCloudStorage storage;
    handler->cloudStorageSystem = &storage;
    // Local progress without cloud progress would bring up the account-linked popup if the read
    // were made, so the empty popup state below means something.
    storage.local = Json::object();
    provider->ReportLogin(true, "same-id", "same-id");
    provider->ReportDifferentAccount();
    // Nothing is expected, so there is no condition to wait for; 60 frames give a wrong popup time
    // to show.
    Frames(60);
    EXPECT_EQ(storage.asked, 0);
    EXPECT_EQ(PopupState(), "EmptyPopup");
}

TEST_F(CloudSaveEndToEndTest, ANewUserIdShowsWhatTheProgressReadAnswered) {
    AnsweringCloudStorage storage;
    handler->cloudStorageSystem = &storage;
    const Json progress = {{"CurrentLevel", 12}, {"Coins", 340}};
    struct Row {
        const char* what;
        std::optional<Json> local, cloud;
        const char* title;  // null: no generic popup
        const char* message;
        const char* popupState;
        bool logsLocalNull;
    };
    // Local and cloud progress, each present or absent, make four cases. Both together let the
    // player choose; cloud without local is logged and shows nothing.
    const Row rows[] = {
        {"no cloud progress", progress, std::nullopt, "sys_success", "sys_account_linked_message", "GenericPopup", false},
        {"read failed", std::nullopt, std::nullopt, "sys_error", "sys_account_link_error", "GenericPopup", false},
        {"cloud without local", std::nullopt, progress, nullptr, nullptr, "EmptyPopup", true},
        {"both", progress, progress, nullptr, nullptr, "CloudStorageSelectProgressPopup", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        storage.local = row.local;
        storage.cloud = row.cloud;
        storage.asked = 0;
        // Made anew in each round, so errors logged during earlier rows are not counted.
        framework::testing::LogCapture log;
        // The differing ids are what makes the handler read the progress; with equal ids it asks
        // for nothing.
        provider->ReportLogin(true, "device-id", "account-id");
        EXPECT_EQ(storage.asked, 1);
        Frames(60);
        EXPECT_EQ(PopupState(), row.popupState);
        if (row.title) {
            ASSERT_NO_FATAL_FAILURE(ExpectGenericPopup(row.title, row.message));
            EXPECT_TRUE(TapOk());
        }
        // Compares through std::string, as == on two char pointers would compare addresses.
        if (std::string(row.popupState) == "CloudStorageSelectProgressPopup") {
            // The chooser is left by going back, without a pick; the next row must start from
            // EmptyPopup.
            System()->OnBack();
            ASSERT_TRUE(RunUntil([] { return PopupState() == "EmptyPopup"; }, 120));
        }
        // Counts the lines that hold the message, so a repeated log fails as well as a missing
        // one.
        int localNull = 0;
        for (const auto& line : log.crash)
            localNull += line.find(services::CloudProgressHandler::LOCAL_DATA_NULL_ERROR) != std::string::npos;
        EXPECT_EQ(localNull, row.logsLocalNull ? 1 : 0);
    }
    EXPECT_EQ(auth->userIdVariable->Value(), "account-id");
}

// Opens the chooser by its event with a callback of its own, which leaves the handler out; the
// picks it reports gather in chosen.
class CloudProgressChooserTest : public CloudSaveEndToEndTest {
protected:
    using Map = std::map<std::string, std::string>;
    void Open(const Map& local, const Map& cloud) {
        Asset<framework::CloudStorageSelectProgressEvent>("OnCloudStorageSelectProgress")
            ->Invoke(local, cloud, [this](SelectedProgressLocation l) { chosen.push_back(l); });
        ASSERT_TRUE(RunUntil([] { return PopupState() == "CloudStorageSelectProgressPopup"; }, 60));
        // Lets the opening finish, as the tests tap or read right after.
        Frames(40);
    }
    // Children without a row component are passed over. The texts keep the order of the children,
    // so a test can compare the order too.
    static std::vector<std::string> Rows(services::CloudStorageSelectDataContainer* column) {
        std::vector<std::string> out;
        for (engine::SceneObject* child : column->dataContainer.Get()->Children())
            if (auto* row = child->GetComponent<services::CloudStorageSelectProgressRow>()) out.push_back(row->text->text);
        return out;
    }
    std::vector<SelectedProgressLocation> chosen;
};

TEST_F(CloudProgressChooserTest, ColumnsListLocalisedKeysWithValuesAndOnlyTheNewestOpening) {
    // The maps sort by key, so Coins comes before CurrentLevel (o before u) although it is written
    // second.
    Open({{"CurrentLevel", "12"}, {"Coins", "340"}, {"Stars", "7"}}, {{"CurrentLevel", "30"}, {"Coins", "15"}});
    auto* c = Chooser();
    // The map's order; a key without a text shows as itself.
    EXPECT_EQ(Rows(c->localDataContainer),
              (std::vector<std::string>{Text("Coins") + ": 340", Text("CurrentLevel") + ": 12", "Stars: 7"}));
    EXPECT_EQ(Rows(c->cloudDataContainer),
              (std::vector<std::string>{Text("Coins") + ": 15", Text("CurrentLevel") + ": 30"}));
    // Proves that the key has a text; without one Text() would give the key back and the row
    // checks above would pass on raw keys.
    EXPECT_NE(Text("CurrentLevel"), "CurrentLevel");

    // Opened again with the first one still up: rows left from before would make a column longer
    // than one entry.
    Open({{"CurrentLevel", "13"}}, {{"Coins", "99"}});
    EXPECT_EQ(Rows(c->localDataContainer), (std::vector<std::string>{Text("CurrentLevel") + ": 13"}));
    EXPECT_EQ(Rows(c->cloudDataContainer), (std::vector<std::string>{Text("Coins") + ": 99"}));
}

TEST_F(CloudProgressChooserTest, ConfirmWaitsForAColumnAndReportsTheLastOneOnce) {
    AnsweringCloudStorage storage;
    handler->cloudStorageSystem = &storage;
    Open({{"CurrentLevel", "12"}}, {{"CurrentLevel", "30"}});
    auto* c = Chooser();
    EXPECT_FALSE(player->TapButton("UI/CloudProgressChooserCanvas/Panel/ConfirmButton"));
    EXPECT_FALSE(c->button->interactable);
    ASSERT_TRUE(player->TapButton("UI/CloudProgressChooserCanvas/Panel/CloudColumn"));
    Frames(20);
    EXPECT_EQ(c->ProgressLocation(), SelectedProgressLocation::Cloud);
    EXPECT_EQ(c->cloudDataContainer->image->sprite, "cloud_column_selected");
    ASSERT_TRUE(player->TapButton("UI/CloudProgressChooserCanvas/Panel/LocalColumn"));
    Frames(20);
    EXPECT_EQ(c->localDataContainer->image->sprite, "cloud_column_selected");
    EXPECT_EQ(c->cloudDataContainer->image->sprite, "cloud_column_normal");
    EXPECT_TRUE(c->button->interactable);
    ASSERT_TRUE(player->TapButton("UI/CloudProgressChooserCanvas/Panel/ConfirmButton"));
    ASSERT_TRUE(RunUntil([] { return PopupState() == "EmptyPopup"; }, 120));
    // Cloud was picked first and Local last; the single entry shows that a pick is reported at
    // confirm and not at each column tap.
    EXPECT_EQ(chosen, (std::vector<SelectedProgressLocation>{SelectedProgressLocation::Local}));

    // Through the handler, the pick reaches the cloud save.
    storage.local = Json{{"CurrentLevel", 12}};
    storage.cloud = Json{{"CurrentLevel", 30}};
    provider->ReportLogin(true, "device-id", "account-id");
    ASSERT_TRUE(RunUntil([] { return PopupState() == "CloudStorageSelectProgressPopup"; }, 60));
    Frames(40);
    // Local was left selected at the last confirm, so this shows that a new opening clears the
    // pick.
    EXPECT_EQ(c->localDataContainer->image->sprite, "cloud_column_normal");
    EXPECT_FALSE(c->button->interactable);
    ASSERT_TRUE(player->TapButton("UI/CloudProgressChooserCanvas/Panel/CloudColumn"));
    Frames(20);
    ASSERT_TRUE(player->TapButton("UI/CloudProgressChooserCanvas/Panel/ConfirmButton"));
    ASSERT_TRUE(RunUntil([] { return PopupState() == "EmptyPopup"; }, 120));
    // This opening came from the handler with its own callback, so the pick lands in applied
    // rather than in chosen.
    EXPECT_EQ(storage.applied, (std::vector<SelectedProgressLocation>{SelectedProgressLocation::Cloud}));
}

TEST_F(CloudProgressChooserTest, TheBackKeyAndTheAutoplayerCloseIt) {
    Open({{"CurrentLevel", "12"}}, {{"CurrentLevel", "30"}});
    E().Headless()->InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return PopupState() == "EmptyPopup"; }, 120));
    // Leaving by the back key reports no location at all.
    EXPECT_TRUE(chosen.empty());

    Open({{"CurrentLevel", "12"}}, {{"CurrentLevel", "30"}});
    // The last argument lets the autoplayer act; it has to pick a column before it confirms, since
    // the button stays disabled without a pick.
    ASSERT_TRUE(RunUntil([] { return PopupState() != "CloudStorageSelectProgressPopup"; }, 600, true));
    EXPECT_EQ(chosen, (std::vector<SelectedProgressLocation>{SelectedProgressLocation::Local}));
}

}  // namespace
}  // namespace app
