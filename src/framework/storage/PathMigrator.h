#pragma once
// Imports each game-data asset's older file "<id>.zr" directly in the
// persistent data folder (Base64 of the enciphered JSON). True when at least
// one file imported something; FinishImport removes the files that did,
// after the import is saved. Files that did not import are kept.

#include <string>
#include <vector>

#include "framework/storage/MigratorBase.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/storage/ZamrockUtility_PersistentStorage.h"

namespace framework {

class PathMigrator : public MigratorBase {
    VIALMIX_TYPE(PathMigrator, MigratorBase)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_storageUtility", storageUtility);
        v.Field("datas", datas);
    }
    bool Load() override;
    void FinishImport() override;

    ZamrockUtility_PersistentStorage* storageUtility = nullptr;
    std::vector<ZamrockGameData*> datas;

private:
    std::vector<std::string> imported_;
};

}  // namespace framework
