#pragma once
// The asset service's configuration (asset "GameConfig_AssetManagement"):
// "_defaultCacheTime", the seconds of game time an unowned asset stays
// loaded (10); "_pathPrefix", put before every address an injector is given
// (empty); "assetsInResources", the paths served from the built-in sprites
// instead of the addressable loader.

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace services {

class ZamrockGameConfig_AssetManagement : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_AssetManagement, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_defaultCacheTime", defaultCacheTime);
        v.Field("_pathPrefix", pathPrefix);
        v.Field("assetsInResources", assetsInResources);
    }
    int DefaultCacheTime() const { return defaultCacheTime; }
    const std::string& PathPrefix() const { return pathPrefix; }

    int defaultCacheTime = 10;
    std::string pathPrefix;
    std::vector<std::string> assetsInResources;
};

}  // namespace services
