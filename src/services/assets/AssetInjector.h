#pragma once
// One component's handle on one address: binds the asset service, puts the
// configured prefix before the address, makes sure the address's bundle is
// downloaded (reporting progress) and loads and unloads the asset for its
// owner. Routines here take `this`: the injector must outlive them (its owner
// component starts them as its own routines).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "services/assets/AssetInMemory.h"

namespace services {

class AssetManagementSystem;

class AssetInjector {
public:
    std::string address;
    AssetManagementSystem* system = nullptr;
    std::shared_ptr<AssetInMemory> assetInMemory;

    // Binds and prefixes, then downloads when `condition` is absent or true.
    engine::Routine Create(AssetManagementSystem* service, std::string unprefixedAddress,
                           std::function<bool()> condition = {}, std::function<void(float)> onProgressChanged = {});
    engine::Routine EnsureAssetDownload(std::function<bool()> condition, std::function<void(float)> onProgressChanged);
    // Downloads when needed, then loads for `from`; ends with assetInMemory
    // set to the path's entry, its load ended.
    engine::Routine LoadAsset(const engine::Object* from, bool forced = false);
    engine::Routine LoadSprite(const engine::Object* from, bool forced = false) { return LoadAsset(from, forced); }
    void UnloadAsset(const engine::Object* from);
};

}  // namespace services
