/*
 * Gives each test a set of linked storage assets on top of EngineFixture and points the global
 * paths and preference store at a folder of its own. The base SetUp runs first because Build
 * creates its assets in the current engine. Start then enables the game data before it initializes
 * the service. The raw pointers are filled in by Build, and Restart fills them again after it has
 * replaced the engine.
 */
#pragma once
// A storage set-up on a temporary data folder: the process-wide preference
// store reopened there, the storage service with one game-data asset
// ("main") and a few variables, built afresh for each "process start".

#include <filesystem>
#include <map>

#include "../../engine/TempFolder.h"
#include "../systems/SystemsTestSupport.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "framework/storage/StorageSystem.h"
#include "framework/storage/ZamrockUtility_PersistentStorage.h"
#include "services/localization/LocalizationSystem.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/DateTimeVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"

namespace framework::testing {

class StorageFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Paths::SetDataFolder(folder.path());
        engine::PreferenceStore::Instance().Reopen(folder.path());
        Build();
    }
    void TearDown() override {
        // The installed library is static state that would outlive this test, so it is cleared
        // before the engine goes.
        SaveFileLibrary::Install(nullptr);
        EngineFixture::TearDown();
        // The folder still exists here: it is a member, destroyed only after TearDown has
        // returned.
        engine::PreferenceStore::Instance().Reopen(folder.path());
        // An empty path takes back the setting from SetUp, so later tests are not pointed at this
        // folder.
        engine::Paths::SetDataFolder({});
    }

    // A new process: new engine, new assets, the store read again from disk.
    void Restart() {
        // The base versions are called by name, not the overrides above, so the data folder and
        // any installed save-file library stay as they are across the restart.
        EngineFixture::TearDown();
        EngineFixture::SetUp();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        Build();
    }

    // Runs from SetUp and again from every Restart, so an override must be repeatable and must set
    // all pointers anew, because the earlier assets are gone.
    virtual void Build() {
        encryption = Assets().Create<ZamrockUtility_Encryption>("Encryption");
        utility = Assets().Create<ZamrockUtility_PersistentStorage>("PersistentStorage");
        utility->encryption_tool = encryption;
        config = Assets().Create<ZamrockGameConfig_Storage>("GameConfig_Storage");
        storage = Assets().Create<StorageSystem>("StorageSystem");
        storage->encryption = encryption;
        storage->prefsMigrationCondition = Assets().Create<Condition_Migration>("MigrationCondition");
        data = Assets().Create<ZamrockGameData>("GameData_main");
        data->storageUtility = utility;
        data->encryption_tool = encryption;
        data->storageSystem = storage;
        // data has to exist by now, since Variable appends each new variable to its dataVariables.
        coins = Variable<IntVariable>("PlayerData_Coins");
        sound = Variable<BoolVariable>("PlayerData_Sound");
        nick = Variable<StringVariable>("PlayerData_Nick");
        config->gameData = {data};
        auto* localization = Assets().Create<services::LocalizationSystem>("LocalizationSystem");
        Assets().Create<ZamrockGameConfig_Localization>("GameConfig_Localization")->supportedLanguages = {
            {Language::English, {"en"}}, {Language::French, {"fr"}}, {Language::German, {"de"}}};
        localizationSystem = localization;
    }

    // The key doubles as the asset's name. Call this before Start if the variable is to take part
    // in the load.
    template <class V>
    V* Variable(const std::string& key) {
        V* v = Assets().Create<V>(key);
        v->SetKey(key);
        data->dataVariables.push_back(v);
        return v;
    }

    // Starts the storage service the way the initializer does and lets the
    // dispatcher deliver what the load queued.
    void Start() {
        // The game data is enabled first so that it is ready when the service initializes and
        // loads.
        data->Enable();
        storage->Initialize();
        Frame();
    }

    static engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }
    // What a new process would read from disk.
    std::map<std::string, std::string> OnDisk(std::initializer_list<std::string> keys) const {
        // A second store object on the same folder does not see values that the shared store holds
        // but has not flushed. Keys that are absent are left out of the result, so an empty map
        // proves that nothing was written.
        engine::PreferenceStore fresh(folder.path());
        std::map<std::string, std::string> out;
        for (const std::string& k : keys)
            if (fresh.Has(k)) out[k] = fresh.GetString(k);
        return out;
    }

    testing_support::TempFolder folder{"storage"};
    // The pointers below are borrowed from the engine's asset database; the fixture never deletes
    // them.
    ZamrockUtility_Encryption* encryption = nullptr;
    ZamrockUtility_PersistentStorage* utility = nullptr;
    ZamrockGameConfig_Storage* config = nullptr;
    StorageSystem* storage = nullptr;
    ZamrockGameData* data = nullptr;
    IntVariable* coins = nullptr;
    BoolVariable* sound = nullptr;
    StringVariable* nick = nullptr;
    services::LocalizationSystem* localizationSystem = nullptr;
};

}  // namespace framework::testing
