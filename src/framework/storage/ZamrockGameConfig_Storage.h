/*
 * Lists the assets and importers the storage service works through, and looks an asset up by its
 * id.
 */
#pragma once
// The storage service's configuration, the asset "GameConfig_Storage".

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/storage/MigratorBase.h"
#include "framework/storage/ZamrockGameData.h"

namespace framework {

class ZamrockGameConfig_Storage : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_Storage, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("usePlayerPrefs", usePlayerPrefs);
        v.Field("migrators", migrators);
        v.Field("gameData", gameData);
    }

    // Throws std::runtime_error "Could not find a GameData object with fileId: <id>".
    ZamrockGameData* GetGameData(std::string_view id) const {
        // Null entries are skipped and the first match wins, so a repeated fileId hides the later
        // asset.
        for (ZamrockGameData* d : gameData)
            if (d && d->fileId == id) return d;
        throw std::runtime_error("Could not find a GameData object with fileId: " + std::string(id));
    }

    // When false, ZamrockGameData::Load() does not read the preference store and goes to the older
    // files.
    bool usePlayerPrefs = true;
    // Order matters: the storage service stops at the first one that imports something.
    std::vector<MigratorBase*> migrators;
    std::vector<ZamrockGameData*> gameData;
};

}  // namespace framework
