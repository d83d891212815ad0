/*
 * Keeps a map from path to shared entry and takes each entry from loading to release.
 * LoadAssetAsync stores the entry before its load ends, so a second request finds it; the Load
 * routine then fills it and sets `loaded`. UnloadAsset removes an owner and, after the last one,
 * starts Release, which waits out the cache time while watching for new owners. Load and Release
 * run under kRoutineTag, which lets Reset stop them before it empties the map.
 */
#include "services/assets/AssetManagementSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/render/SpriteCatalog.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"

namespace services {

VIALMIX_REGISTER_TYPE(AssetManagementSystem);

namespace {
double GameTime() { return engine::Engine::Current().GetTime().time; }
platform::AddressableLoader& Loader() { return platform::AddressableLoader::Instance(); }
}  // namespace

void AssetManagementSystem::Fields(engine::FieldVisitor& v) {
    Base::Fields(v);
    v.Field("_remoteBaseUrl", remoteBaseUrl);
}

void AssetManagementSystem::Initialize() {
    ZamrockSystem::Initialize();
    Loader().SetBaseUrl(remoteBaseUrl);
    if (remoteBaseUrl.empty()) framework::Log::Message("Remote content off: the setting _remoteBaseUrl of " + Name() + " is empty.");
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void AssetManagementSystem::Reset() {
    Base::Reset();
    // Stopped first, so no Load or Release resumes on a disposed entry.
    engine::RoutineScheduler::Main().StopByTag(kRoutineTag);
    for (auto& [path, entry] : inMemory_) entry->Dispose();
    inMemory_.clear();
}

int AssetManagementSystem::DefaultCacheTime() {
    auto* c = config();
    return c ? c->DefaultCacheTime() : 10;
}

const std::string& AssetManagementSystem::PathPrefix() {
    // Static because the function returns a reference, which must outlive the call when there is
    // no configuration.
    static const std::string none;
    auto* c = config();
    return c ? c->PathPrefix() : none;
}

bool AssetManagementSystem::IsInResources(const std::string& path) {
    auto* c = config();
    return c && std::find(c->assetsInResources.begin(), c->assetsInResources.end(), path) != c->assetsInResources.end();
}

std::shared_ptr<AssetInMemory> AssetManagementSystem::Find(const std::string& path) const {
    auto it = inMemory_.find(path);
    return it == inMemory_.end() ? nullptr : it->second;
}

std::shared_ptr<AssetInMemory> AssetManagementSystem::LoadAssetAsync(const std::string& path,
                                                                     const engine::Object* from, bool forceReload,
                                                                     int cacheTime) {
    // Forcing starts a new load only when `from` was the sole owner. With other owners left the
    // entry stays in the map and is shared again below.
    if (forceReload && Find(path)) UnloadAsset(path, from, true);
    auto entry = Find(path);
    // A failed load is tried again; a running one is shared.
    if (entry && entry->asset.empty() && !entry->Loading()) {
        // A built-in path whose sprite was not found comes here too. The old owner set goes with
        // the old entry, so the new one starts with `from` alone.
        inMemory_.erase(path);
        entry.reset();
    }
    // Only negative values mean the default; 0 is kept and makes Release skip its wait.
    const int time = cacheTime < 0 ? DefaultCacheTime() : cacheTime;
    if (entry) {
        entry->cacheTime = time;
        // A set, so an owner that asks twice counts once and a single unload lets go.
        entry->references.insert(from);
        return entry;
    }
    entry = std::make_shared<AssetInMemory>();
    entry->path = path;
    entry->cacheTime = time;
    entry->references.insert(from);
    inMemory_[path] = entry;
    if (IsInResources(path)) {
        entry->asset = LoadFromResources(path);
        entry->loaded.Set();
        return entry;
    }
    entry->handle = Loader().LoadAssetAsync(path);
    engine::RoutineScheduler::Main().Start(Load(entry), std::string(kRoutineTag));
    return entry;
}

engine::Routine AssetManagementSystem::Load(std::shared_ptr<AssetInMemory> entry) {
    // A copy of its own, because Release may reset `entry->handle` during the wait.
    platform::AddressableHandle handle = entry->handle;
    co_await *handle;
    const bool ok = handle->Succeeded();
    if (!ok) framework::Log::Warning("Loading \"" + entry->path + "\" failed: " + handle->Error());
    if (reporter_) reporter_->LogAddressableLoad(ok, entry->path);
    // Released while loading: the handle is gone and the entry out of the map.
    if (entry->handle == handle) entry->asset = handle->Sprite();
    // Set after a failed load as well, or its waiters would never wake; they recognise failure by
    // the empty `asset`.
    entry->loaded.Set();
    framework::ActionExtensions::Fire(entry->objectChanged);
}

void AssetManagementSystem::UnloadAsset(const std::string& path, const engine::Object* from, bool instant) {
    auto entry = Find(path);
    if (!entry || entry->references.empty()) return;
    // Only the call that removes the last owner goes on, so repeating an unload does not start a
    // second release.
    if (entry->references.erase(from) == 0 || !entry->references.empty()) return;
    engine::RoutineScheduler::Main().Start(Release(entry, instant), std::string(kRoutineTag));
}

// With a cache time of 10 and the last owner gone at time 100, the loop runs each frame until 110;
// at 104 `cacheTimeLeft` is 6. An owner added meanwhile ends the routine and keeps the asset.
engine::Routine AssetManagementSystem::Release(std::shared_ptr<AssetInMemory> entry, bool instant) {
    const double unowned = GameTime();
    if (!instant) {
        while (GameTime() < unowned + entry->cacheTime) {
            if (!entry->references.empty()) co_return;
            entry->cacheTimeLeft = static_cast<float>(unowned + entry->cacheTime - GameTime());
            co_await engine::NextFrame();
        }
    }
    // Checked again, because an owner may return during the last wait, after which the loop ends
    // without looking.
    if (!entry->references.empty()) co_return;
    // Built-in sprites stay with the game; only the loader's copy goes.
    if (entry->handle) Loader().Release(entry->handle);
    entry->handle.reset();
    auto it = inMemory_.find(entry->path);
    // The path may by now lead to a newer entry, put there after this one's load failed; that one
    // must stay.
    if (it != inMemory_.end() && it->second == entry) inMemory_.erase(it);
    entry->asset.clear();
    entry->cacheTimeLeft = 0.f;
    framework::ActionExtensions::Fire(entry->objectChanged);
}

engine::Routine AssetManagementSystem::DownloadDependencies(std::string path,
                                                            std::function<void(float)> onProgressChanged) {
    if (IsInResources(path)) co_return;
    platform::AddressableHandle size = Loader().GetDownloadSizeAsync(path);
    co_await *size;
    std::string error = size->Error();
    // Nothing to fetch ends here with no progress and no report. A failed size query skips the
    // download but still reaches the log and the report below.
    if (error.empty() && size->DownloadSize() <= 0) co_return;
    if (error.empty()) {
        platform::AddressableHandle download = Loader().DownloadDependenciesAsync(path);
        while (!download->IsDone()) {
            if (onProgressChanged) onProgressChanged(download->PercentComplete());
            co_await engine::WaitRealSeconds(kProgressPeriod);
        }
        if (download->Succeeded() && onProgressChanged) onProgressChanged(1.f);
        error = download->Error();
    }
    if (!error.empty()) framework::Log::Error(std::string(kDownloadFailedMessage) + "\n" + error);
    if (reporter_) reporter_->LogAddressableDownload(error.empty(), path);
}

// For "ship[2]" the bracket is at 4, so the name is "ship" and the index text is the one character
// "2". The candidates are sprites starting with "ship_" and having at least one more character. An
// empty path has no bracket, so `back()` is not reached.
std::string AssetManagementSystem::LoadFromResources(std::string_view path) {
    const auto open = path.find('[');
    if (open == std::string_view::npos || path.back() != ']') {
        return engine::SpriteCatalog::Main().Find(path) ? std::string(path) : std::string();
    }
    const std::string name(path.substr(0, open));
    int index = -1;
    try {
        index = std::stoi(std::string(path.substr(open + 1, path.size() - open - 2)));
    } catch (const std::exception&) {
        // stoi throws when the text has no leading number or one too large for int; both count as
        // no sprite.
        return {};
    }
    std::vector<std::string> parts;
    for (const auto& sprite : engine::SpriteCatalog::Main().Names())
        if (sprite.size() > name.size() + 1 && sprite.compare(0, name.size() + 1, name + "_") == 0) parts.push_back(sprite);
    // Text order, not numeric: "ship_10" comes before "ship_2", so the index is a position in this
    // list and not the name's suffix.
    std::sort(parts.begin(), parts.end());
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : std::string();
}

}  // namespace services
