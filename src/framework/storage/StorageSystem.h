#pragma once
// The storage service: prepares the decipherer and every game-data asset,
// loads them, imports older saves on a first start with this version, writes
// everything to the preference store and marks it as the place of the save
// ("usePlayerPrefs" = "true").
//
// Contract: imported data is in the preference store (flushed) before the
// service reports initialised, and older files are removed only after that.
// loaded() tells whether anything was loaded or imported at this start
// (false on a first game).

#include <string>

#include "framework/storage/Condition_Migration.h"
#include "framework/storage/ZamrockGameConfig_Storage.h"
#include "framework/storage/ZamrockUtility_Encryption.h"
#include "framework/systems/ZamrockSystem_Configurable.h"

namespace framework {

class StorageSystem : public ZamrockSystem_Configurable<ZamrockGameConfig_Storage> {
    using Base = ZamrockSystem_Configurable<ZamrockGameConfig_Storage>;
    VIALMIX_TYPE(StorageSystem, Base)
public:
    StorageSystem() = default;

    std::string configName() const override { return "GameConfig_Storage"; }
    void Fields(engine::FieldVisitor& v) override;

    void Initialize() override;
    void Load();
    bool loaded();
    bool migrated() const { return migrated_; }

    ZamrockUtility_Encryption* encryption = nullptr;
    Condition_Migration* prefsMigrationCondition = nullptr;

private:
    bool migrated_ = false;
};

}  // namespace framework
