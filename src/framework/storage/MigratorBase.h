#pragma once
// An importer of one older save layout. Load() imports into game-data assets
// and is true only when something was imported. Files it imported are not
// removed by Load(): FinishImport() removes them once the storage service has
// written the imported data to the preference store, so a crash in between
// loses nothing (the next start imports again).

#include "engine/core/Asset.h"

namespace framework {

class MigratorBase : public engine::Asset {
    VIALMIX_TYPE(MigratorBase, engine::Asset)
public:
    virtual bool Load() { return false; }
    virtual void FinishImport() {}
};

}  // namespace framework
