/*
 * Turns one component's address into calls on the asset service. Create must run first, because it
 * sets the service and the prefixed address that the download, load and unload use. With no
 * service bound, those three do nothing.
 */
#include "services/assets/AssetInjector.h"

#include "services/assets/AssetManagementSystem.h"

namespace services {

engine::Routine AssetInjector::Create(AssetManagementSystem* service, std::string unprefixedAddress,
                                      std::function<bool()> condition, std::function<void(float)> onProgressChanged) {
    system = service;
    address = (system ? system->PathPrefix() : std::string()) + unprefixedAddress;
    engine::Routine download = EnsureAssetDownload(std::move(condition), std::move(onProgressChanged));
    co_await std::move(download);
}

engine::Routine AssetInjector::EnsureAssetDownload(std::function<bool()> condition,
                                                   std::function<void(float)> onProgressChanged) {
    if (!system || (condition && !condition())) co_return;
    engine::Routine download = system->DownloadDependencies(address, std::move(onProgressChanged));
    co_await std::move(download);
}

engine::Routine AssetInjector::LoadAsset(const engine::Object* from, bool forced) {
    if (!system) co_return;
    // Asked again without a condition, since the one given to Create may have skipped the
    // download.
    engine::Routine download = EnsureAssetDownload({}, {});
    co_await std::move(download);
    std::shared_ptr<AssetInMemory> entry = system->LoadAssetAsync(address, from, forced, -1);
    // Stored before the wait, so `assetInMemory` can point to an entry that is still loading.
    assetInMemory = entry;
    co_await entry->loaded;
}

void AssetInjector::UnloadAsset(const engine::Object* from) {
    if (system) system->UnloadAsset(address, from, false);
}

}  // namespace services
