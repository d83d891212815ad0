/*
 * Runs the storage service against a real preference store in a temporary folder and checks its
 * log lines, the variables' values and what can be read back from disk. A typical test prepares
 * stored keys or changes variables, calls Start to enable the game data and initialize the
 * service, then runs frames so that queued notifications and the save check take place. Restart
 * stands for a new process: the folder keeps its contents, while the assets are built again. Asset
 * pointers copied before a Restart therefore belong to the old engine. The last test builds
 * similar wiring from JSON instead of using the fixture's objects.
 */
#include "framework/storage/StorageSystem.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "framework/runtime/LogCapture.h"
#include "framework/storage/Condition_IsFirstGame.h"
#include "framework/systems/ZamrockSystemsInitializer.h"
#include "platform/CrashLog.h"

namespace framework {
namespace {

// Matches a part of a line, so a caller can leave out prefixes and variable endings: "NOT loaded
// data" finds ": NOT loaded data [GameData_main]..." as well.
bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class StorageSystemTest : public testing::StorageFixture {};

TEST_F(StorageSystemTest, FirstStartThenASecondProcessRestoresEveryValue) {
    {
        // Each start gets a capture of its own, so the check further down that "NOT loaded data"
        // is absent cannot trip over the line from this first start.
        testing::LogCapture log;
        Start();
        EXPECT_TRUE(HasLine(log.crash, ": NOT loaded data [GameData_main]..."));
        EXPECT_TRUE(storage->Initialized());
        EXPECT_FALSE(storage->loaded());
    }
    // The first start writes the marker by itself, before any variable has been saved.
    EXPECT_EQ(OnDisk({"usePlayerPrefs"}), (std::map<std::string, std::string>{{"usePlayerPrefs", "true"}}));
    Condition_IsFirstGame firstGame;
    firstGame.storageSystem = storage;
    EXPECT_TRUE(firstGame.IsValid());

    // Nick is left unset on purpose: the second start must report its key as not found and still
    // count as loaded.
    coins->SetValue(120);
    sound->SetValue(true);
    // The save has to come before Restart, which drops the engine with its variables and reads the
    // store again from the folder.
    data->Save();
    Restart();
    {
        testing::LogCapture log;
        Start();
        EXPECT_TRUE(storage->loaded());
        EXPECT_EQ(coins->Value(), 120);
        EXPECT_TRUE(sound->Value());
        EXPECT_TRUE(HasLine(log.crash, ": Loading PlayerPrefs Key not found: PlayerData_Nick"));
        EXPECT_FALSE(HasLine(log.crash, "NOT loaded data"));
    }
    // firstGame still points at the service from before Restart, so a new condition is bound to
    // the rebuilt one.
    Condition_IsFirstGame later;
    later.storageSystem = storage;
    EXPECT_FALSE(later.IsValid());
    // isNot inverts the answer: for the same loaded store, false becomes true.
    later.isNot = true;
    EXPECT_TRUE(later.IsValid());
}

TEST_F(StorageSystemTest, ChangesInOneFrameGiveOneFlush) {
    data->saveOnChange = true;
    Start();
    // One more frame before the count is taken, so that a save left over from start-up is not
    // counted with the three changes.
    Frame();
    const int before = data->saveCount();
    coins->SetValue(1);
    sound->SetValue(true);
    nick->SetValue("Ana");
    Frame();  // the notifications arrive; the check saves once
    Frames(3);
    EXPECT_EQ(data->saveCount(), before + 1);
    // A bool variable is stored as "True" with a capital, unlike the marker, whose text is "true".
    EXPECT_EQ(OnDisk({"PlayerData_Coins", "PlayerData_Sound", "PlayerData_Nick"}),
              (std::map<std::string, std::string>{
                  {"PlayerData_Coins", "1"}, {"PlayerData_Sound", "True"}, {"PlayerData_Nick", "Ana"}}));
}

TEST_F(StorageSystemTest, SaveBeforeTheServiceIsReadyIsCarriedOutAfterwards) {
    auto* saveEvent = Assets().Create<SimpleEvent>("OnPause");
    data->saveEvents = {saveEvent};
    // The fixture's Start is not used because it would initialize the service too. Here a save
    // request has to arrive while the service is still down.
    data->Enable();
    data->Initialize();  // the save check runs; the service has not started
    coins->SetValue(7);
    saveEvent->Invoke();
    // The request stays pending instead of being dropped: two frames write nothing to disk, and
    // the value 7 goes out once the service has been initialized.
    EXPECT_TRUE(data->shouldSave());
    Frames(2);
    EXPECT_TRUE(OnDisk({"PlayerData_Coins"}).empty());
    storage->Initialize();
    Frames(2);
    EXPECT_EQ(OnDisk({"PlayerData_Coins"}), (std::map<std::string, std::string>{{"PlayerData_Coins", "7"}}));
}

// "usePlayerPrefs" marks a store that holds the save; a store without it is
// a first start only when it holds none of the game's keys either. One that
// lost just the marker keeps every value (warned of), and is no first start.
TEST_F(StorageSystemTest, StoreThatLostItsMarkerKeepsItsValues) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;
        bool loaded, warned;
        int coins;
        const char* nick;
    };
    // A single key of the game is enough to count as loaded: with just Nick stored, coins falls
    // back to 0 and the warning appears. SomeOtherGame_Coins is not a key of this game, so that
    // store is a first start without a warning.
    const std::vector<Case> cases = {
        {"marker and values", {{"usePlayerPrefs", "true"}, {"PlayerData_Coins", "55"}, {"PlayerData_Nick", "Ana"}},
         true, false, 55, "Ana"},
        {"values without the marker", {{"PlayerData_Coins", "55"}, {"PlayerData_Nick", "Ana"}}, true, true, 55, "Ana"},
        {"one value without the marker", {{"PlayerData_Nick", "Ana"}}, true, true, 0, "Ana"},
        {"only keys of others", {{"SomeOtherGame_Coins", "55"}}, false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the marker and values left by the previous case have to
        // go first.
        Store().DeleteAll();
        for (const auto& [key, text] : c.stored) Store().SetString(key, text);
        // Restart reopens the store from disk, so keys that were set but not flushed would not be
        // there for the new start.
        ASSERT_TRUE(Store().Flush());
        Restart();
        testing::LogCapture log;
        Start();
        EXPECT_EQ(storage->loaded(), c.loaded);
        EXPECT_EQ(coins->Value(), c.coins);
        EXPECT_EQ(nick->Value(), c.nick);
        EXPECT_EQ(HasLine(log.crash, "NOT loaded data [GameData_main]"), !c.loaded);
        EXPECT_EQ(HasLine(log.console, "W|: The preference store lacks \"usePlayerPrefs\""), c.warned);
        // Whichever way the start went, the marker is on disk afterwards, so the next start finds
        // it.
        EXPECT_EQ(OnDisk({"usePlayerPrefs"}), (std::map<std::string, std::string>{{"usePlayerPrefs", "true"}}));
    }
}

TEST_F(StorageSystemTest, UnreadableStoredValueFallsBackToDefaultAndStartUpCompletes) {
    // Created before Start so that the variable is in the game data's list when the service loads.
    auto* date = Variable<DateTimeVariable>("PlayerData_LastPlayed");
    Store().SetString("usePlayerPrefs", "true");
    Store().SetString("PlayerData_LastPlayed", "not a date");
    Store().SetString("PlayerData_Coins", "55");
    testing::LogCapture log;
    Start();
    EXPECT_TRUE(storage->Initialized());
    EXPECT_EQ(coins->Value(), 55);
    EXPECT_EQ(date->Value(), engine::DateTime::MinValue());
    // Falling back to the default does not count as a change of the value.
    EXPECT_FALSE(date->IsDirty());
    EXPECT_TRUE(HasLine(platform::CrashLog::Instance().Lines(), "key error:PlayerData_LastPlayed_|_"));
    EXPECT_EQ(Store().GetString("PlayerData_LastPlayed"), "not a date");  // kept, not overwritten
}

}  // namespace
}  // namespace framework

namespace framework {
namespace {

TEST_F(StorageSystemTest, ServicesAndStoreLoadFromAssetData) {
    // Removes the assets made by the fixture's Build. From here on, objects are looked up by name,
    // and fixture pointers such as coins or data must not be used.
    Assets().Clear();
    // Assets refer to each other by name: "dataVariables": ["PlayerData_Coins"] becomes a pointer
    // to the IntVariable declared in the same document.
    const engine::AssetLoadResult result = Assets().LoadDocuments({{"storage.json", R"([
        {"type": "ZamrockUtility_Encryption", "name": "Encryption"},
        {"type": "ZamrockUtility_PersistentStorage", "name": "Files", "encryption_tool": "Encryption"},
        {"type": "StorageSystem", "name": "StorageSystem", "_encryption": "Encryption",
         "_useFailsafe": true, "_forceInitTime": 5},
        {"type": "IntVariable", "name": "PlayerData_Coins", "key": "PlayerData_Coins"},
        {"type": "SimpleEvent", "name": "OnPause"},
        {"type": "ZamrockGameData", "name": "GameData_main", "fileId": "main", "_storageUtility": "Files",
         "encryption_tool": "Encryption", "_storageSystem": "StorageSystem",
         "dataVariables": ["PlayerData_Coins"], "saveEvents": ["OnPause"], "_saveOnChange": true},
        {"type": "OneFileMigrator", "name": "DataMigrator", "_storageUtility": "Files", "oneFileData": "GameData_main"},
        {"type": "ZamrockGameConfig_Storage", "name": "GameConfig_Storage", "usePlayerPrefs": true,
         "migrators": ["DataMigrator"], "gameData": ["GameData_main"]},
        {"type": "ZamrockSystemsInitializer", "name": "MainInitializer", "_sequence": ["StorageSystem"]}
    ])"}});
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty error list.
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    auto* storageSystem = Assets().Find<StorageSystem>("StorageSystem");
    ASSERT_NE(storageSystem, nullptr);
    // The service's entry does not name its configuration, so config() has to find
    // GameConfig_Storage by itself.
    ASSERT_NE(storageSystem->config(), nullptr);
    EXPECT_EQ(storageSystem->config()->gameData.front()->dataVariables.size(), 1u);
    EXPECT_TRUE(storageSystem->useFailsafe);
    auto* init = Assets().Find<ZamrockSystemsInitializer>("MainInitializer");
    ASSERT_NE(init, nullptr);
    init->Init();
    Frames(2);
    EXPECT_TRUE(storageSystem->Initialized());
    EXPECT_TRUE(init->AllSystemsInitialized());
    Assets().Find<IntVariable>("PlayerData_Coins")->SetValue(9);
    Frames(2);  // saved on change
    EXPECT_EQ(OnDisk({"PlayerData_Coins"}), (std::map<std::string, std::string>{{"PlayerData_Coins", "9"}}));
}

}  // namespace
}  // namespace framework
