/*
 * Runs the start of the storage service. Initialize() prepares the decipherer and the assets, then
 * Load() reads every asset, turns to the importers when none had data, and fires
 * onSystemInitialized at the end. The flag migrated_ ties this together: an import sets it, which
 * forces a save of all assets and makes loaded() true.
 */
#include "framework/storage/StorageSystem.h"

#include "engine/io/PreferenceStore.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"

namespace framework {

VIALMIX_REGISTER_TYPE(StorageSystem);
VIALMIX_REGISTER_TYPE(ZamrockGameConfig_Storage);

void StorageSystem::Fields(engine::FieldVisitor& v) {
    Base::Fields(v);
    v.Field("_encryption", encryption);
    v.Field("_prefsMigrationCondition", prefsMigrationCondition);
}

void StorageSystem::Initialize() {
    migrated_ = false;
    Base::Initialize();
    if (encryption) encryption->Initialize();
    // Each asset sets up the paths and password here that its own Load() reads, so this loop must
    // come before Load().
    if (ZamrockGameConfig_Storage* c = config())
        for (ZamrockGameData* data : c->gameData)
            if (data) data->Initialize();
    Load();
}

bool StorageSystem::loaded() {
    if (migrated_) return true;
    ZamrockGameConfig_Storage* c = config();
    if (!c) return false;
    for (ZamrockGameData* data : c->gameData)
        if (data && data->loaded()) return true;
    return false;
}

void StorageSystem::Load() {
    Log::Message("Loading storage...");
    ZamrockGameConfig_Storage* c = config();
    if (!c) Log::Error("Storage configuration \"" + configName() + "\" is missing; nothing is loaded.");
    // Without a configuration both lists are empty but the run goes on, so the marker is still
    // written and listeners are still told.
    std::vector<ZamrockGameData*> gameData = c ? c->gameData : std::vector<ZamrockGameData*>{};
    std::vector<MigratorBase*> migrators = c ? c->migrators : std::vector<MigratorBase*>{};

    bool anyLoaded = false;
    for (ZamrockGameData* data : gameData) {
        if (!data) continue;
        // All assets are loaded, with no stop at the first success. A single success rules out
        // every import below, even for assets that found nothing.
        if (data->Load()) anyLoaded = true;
        else Log::Message("NOT loaded data [" + data->Name() + "]...");
    }
    MigratorBase* importer = nullptr;
    if (!anyLoaded) {
        for (MigratorBase* m : migrators) {
            if (m && m->Load()) {
                migrated_ = true;
                importer = m;
                // The first migrator that imports ends the search, so only its older files are
                // removed later.
                break;
            }
        }
        // Checked even after a migrator succeeded, so both kinds of import can run in one start.
        if (prefsMigrationCondition && prefsMigrationCondition->IsValid()) {
            for (ZamrockGameData* data : gameData)
                if (data) data->MigratePlayerPrefs();
            migrated_ = true;
        }
    }

    // Everything imported reaches the store before anyone is told the service
    // is ready, and the older files go only once it is safely there.
    if (migrated_)
        for (ZamrockGameData* data : gameData)
            if (data) data->ForceSave();
    auto& store = engine::PreferenceStore::Instance();
    // Written on first games too, so the next start takes the preference store as the place of the
    // save.
    store.SetString(ZamrockGameData::USE_PLAYER_PREFS_KEY, "true");
    const bool flushed = store.Flush();
    if (importer && flushed) importer->FinishImport();
    ActionExtensions::Fire(onSystemInitialized);
}

}  // namespace framework
