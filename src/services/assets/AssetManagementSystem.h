#pragma once
// Loads assets (sprites of backgrounds and skins) by address through the
// addressable loader, shares one loaded copy per path among its owners and
// releases it `cacheTime` seconds of game time after the last owner let go,
// so a sprite shown again soon is not reloaded. Paths listed in the
// configuration's `assetsInResources` are the built-in sprites instead. Loads
// and downloads are reported through `reporter` (null: not reported).
//
// Contract (main thread; loads and downloads end in frame passes):
// - LoadAssetAsync returns the path's entry at once; await `entry->loaded`.
//   A path already held (loaded or still loading) gives the same entry with
//   `from` added to its owners; a failed entry is dropped and loaded anew.
//   So concurrent loads of one path share one load and one handle.
// - UnloadAsset: the last owner starts the release routine; an owner coming
//   back before it ends keeps the asset. `instant` releases in the call.
// - DownloadDependencies reports progress from 0 to 1 while a download runs.
//   A failing size query or download logs kDownloadFailedMessage and reports
//   the download as failed; the caller is not told, the later load fails.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "services/assets/AssetInMemory.h"
#include "services/assets/IAssetLoadReporter.h"
#include "services/assets/ZamrockGameConfig_AssetManagement.h"

namespace services {

class AssetManagementSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_AssetManagement> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_AssetManagement>;
    VIALMIX_TYPE(AssetManagementSystem, Base)
public:
    static constexpr std::string_view kDownloadFailedMessage = "Exception while trying to download dependencies async:";
    static constexpr std::string_view kRoutineTag = "asset_management";
    // The download progress is polled this often (seconds of real time).
    static constexpr double kProgressPeriod = 0.016;

    // Data: the base's fields and "_remoteBaseUrl", where the loader fetches
    // remote content (shipped empty: remote content is off).
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_AssetManagement"; }
    void Initialize() override;
    void Reset() override;

    void SetReporter(IAssetLoadReporter* r) { reporter_ = r; }
    IAssetLoadReporter* Reporter() const { return reporter_; }

    // `cacheTime` -1: the configuration's default.
    std::shared_ptr<AssetInMemory> LoadAssetAsync(const std::string& path, const engine::Object* from,
                                                  bool forceReload = false, int cacheTime = -1);
    void UnloadAsset(const std::string& path, const engine::Object* from, bool instant = false);
    engine::Routine DownloadDependencies(std::string path, std::function<void(float)> onProgressChanged = {});
    // A built-in sprite by name; "name[index]" is the index-th (from 0) of the
    // sprites named "name_<something>", in name order. Empty when none.
    static std::string LoadFromResources(std::string_view path);

    // The entry of `path`, or null.
    std::shared_ptr<AssetInMemory> Find(const std::string& path) const;
    const std::map<std::string, std::shared_ptr<AssetInMemory>>& InMemory() const { return inMemory_; }

    int DefaultCacheTime();
    const std::string& PathPrefix();
    bool IsInResources(const std::string& path);

    int nr = 0;  // not used
    std::string remoteBaseUrl;

private:
    engine::Routine Load(std::shared_ptr<AssetInMemory> entry);
    engine::Routine Release(std::shared_ptr<AssetInMemory> entry, bool instant);

    std::map<std::string, std::shared_ptr<AssetInMemory>> inMemory_;
    IAssetLoadReporter* reporter_ = nullptr;
};

}  // namespace services
