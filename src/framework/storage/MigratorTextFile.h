#pragma once
// Imports each game-data asset's older cache file "zrcache/<id>.zr" (Base64
// of the enciphered JSON). The files stay in place. True when at least one
// file imported something.

#include <vector>

#include "framework/storage/MigratorBase.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/storage/ZamrockUtility_PersistentStorage.h"

namespace framework {

class MigratorTextFile : public MigratorBase {
    VIALMIX_TYPE(MigratorTextFile, MigratorBase)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_storageUtility", storageUtility);
        v.Field("datas", datas);
    }
    bool Load() override;

    ZamrockUtility_PersistentStorage* storageUtility = nullptr;
    std::vector<ZamrockGameData*> datas;
};

}  // namespace framework
