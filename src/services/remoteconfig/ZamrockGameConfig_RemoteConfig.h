#pragma once
// The remote-configuration service's configuration (asset
// "GameConfig_RemoteConfig"): "objects", a list of data assets kept for the
// tools. Nothing reads it while the game runs.

#include <vector>

#include "engine/core/Asset.h"

namespace services {

class ZamrockGameConfig_RemoteConfig : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_RemoteConfig, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("objects", objects);
    }
    std::vector<engine::Asset*> objects;
};

}  // namespace services
