#pragma once
// Imports the one older file fileName ("data.zr") in the persistent data
// folder (Base64 of the enciphered JSON) into one game-data asset. True only
// when it imported something; the file is removed by FinishImport, after the
// import is saved. A file that does not import is kept.

#include <string>

#include "framework/storage/MigratorBase.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/storage/ZamrockUtility_PersistentStorage.h"

namespace framework {

class OneFileMigrator : public MigratorBase {
    VIALMIX_TYPE(OneFileMigrator, MigratorBase)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_storageUtility", storageUtility);
        v.Field("oneFileData", oneFileData);
        v.Field("fileName", fileName);
    }
    bool Load() override;
    void FinishImport() override;

    ZamrockUtility_PersistentStorage* storageUtility = nullptr;
    ZamrockGameData* oneFileData = nullptr;
    std::string fileName = "data.zr";

private:
    bool imported_ = false;
};

}  // namespace framework
