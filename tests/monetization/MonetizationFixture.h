/*
 * Brackets each test between NewEngine and EndEngine, and Restart runs the two back to back to
 * replay a start on what was saved. The dispatcher, scheduler, engine and platform clients are
 * process-wide, so they are reset around each run to keep one test's state out of the next.
 * Pointers to assets belong to the engine that made them: a restart assigns storage and gameData
 * anew, and an overriding Build has to do the same for its own.
 */
#pragma once
// A fresh headless engine per test with a dispatcher and one save: the
// process-wide preference store on a temporary folder, the storage service
// and one game-data asset. Restart() is a new process on the same folder;
// Build() (run on every start) makes the assets of the test.

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "framework/storage/StorageSystem.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/storage/ZamrockGameConfig_Storage.h"
#include "platform/AnalyticsClient.h"
#include "platform/AttributionClient.h"

namespace monetization::testing {

class MonetizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataFolder(folder.path());
        engine::PreferenceStore::Instance().Reopen(folder.path());
        platform::AnalyticsClient::Instance().SetCollectionEnabled(true);
        NewEngine();
    }
    void TearDown() override {
        EndEngine();
        platform::AnalyticsClient::Instance().Clear();
        platform::AttributionClient::Instance().Clear();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        engine::Paths::SetDataFolder({});
    }
    void NewEngine() {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
        engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
        // Cleared before Build, so after a restart Events() holds the new run alone, including
        // what its start-up sends.
        platform::AnalyticsClient::Instance().Clear();
        platform::AttributionClient::Instance().Clear();
        // One expression both fills the config's list and sets the gameData member.
        Assets().Create<framework::ZamrockGameConfig_Storage>("GameConfig_Storage")->gameData = {
            gameData = Assets().Create<framework::ZamrockGameData>("GameData_main")};
        storage = Assets().Create<framework::StorageSystem>("StorageSystem");
        gameData->storageSystem = storage;
        // Variables added by Stored() have to be in gameData's list before it is enabled and the
        // storage initialized, so Build comes first.
        Build();
        gameData->Enable();
        storage->Initialize();
        Frame();
    }
    void EndEngine() {
        // Quitting saves what changed, as the game's quit event does.
        if (gameData) gameData->Save();
        // Flushed after the save above and before the engine goes, since gameData is an asset of
        // that engine.
        engine::PreferenceStore::Instance().Flush();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    void Restart() {
        EndEngine();
        // Reopened after EndEngine has flushed, so the new run starts from what the old one left
        // in the folder.
        engine::PreferenceStore::Instance().Reopen(folder.path());
        NewEngine();
    }
    virtual void Build() {}

    // A persisted variable under `key`.
    template <class V>
    V* Stored(const char* name, const char* key) {
        // Call it from Build so that a restart registers the variable again. Keys are not compared
        // here, so each variable needs its own.
        V* v = Assets().Create<V>(name);
        v->SetKey(key);
        gameData->dataVariables.push_back(v);
        return v;
    }

    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
    static engine::Engine& E() { return engine::Engine::Current(); }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Returns a copy, so a list taken earlier does not grow as more events arrive.
    static std::vector<platform::AnalyticsEvent> Events() { return platform::AnalyticsClient::Instance().Events(); }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : Events()) names.push_back(e.name);
        return names;
    }

    testing_support::TempFolder folder{"monetization"};
    framework::testing::LogCapture log;
    framework::StorageSystem* storage = nullptr;
    framework::ZamrockGameData* gameData = nullptr;
};

}  // namespace monetization::testing
