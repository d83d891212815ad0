/*
 * Starts a feed download at initialization and on each fetch event, and answers show requests from
 * the cache record alone, so showing waits for no download. ShowInterstitial and ShowBanner take
 * the first cached file of their kind, instantiate the matching template under the shared parent
 * and give the view a click action that opens the store link. Reset stops downloads by tag and
 * undoes the subscription that Initialize made.
 */
#include "services/crosspromo/CrossPromoSystem.h"

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "ui/views/PlatformLinks.h"

namespace services {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_CrossPromo);
VIALMIX_REGISTER_TYPE(CrossPromoSystem);

void CrossPromoSystem::Fields(engine::FieldVisitor& v) {
    Base::Fields(v);
    v.Field("_cacheData", cacheData);
    v.Field("_data", data);
    v.Field("_onFetch", onFetch);
}

void CrossPromoSystem::Initialize() {
    ZamrockSystem::Initialize();
    if (data) data->DropBrokenCacheEntries();
    // A repeated Initialize skips the second Subscribe; Reset clears the flag so the next one
    // subscribes again.
    if (onFetch && !subscribed_) {
        onFetch->Subscribe(FetchListener());
        subscribed_ = true;
    }
    // The start's fetch came before this service; its feed is read now.
    OnFetch(true);
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void CrossPromoSystem::Reset() {
    Base::Reset();
    // OnFetch starts its routines under this tag, so a download still in progress ends here too.
    engine::RoutineScheduler::Main().StopByTag(kRoutineTag);
    if (onFetch && subscribed_) onFetch->Unsubscribe(FetchListener());
    subscribed_ = false;
}

// Built anew on each call from the same object and method; Reset relies on it matching the one
// Initialize subscribed.
framework::Listener<const bool&> CrossPromoSystem::FetchListener() {
    return framework::Listener<const bool&>::Bind(this, &CrossPromoSystem::OnFetch);
}

// The event's value is ignored: false starts a download just as true does.
void CrossPromoSystem::OnFetch(bool) {
    if (data) engine::RoutineScheduler::Main().Start(data->DownloadFeed(), std::string(kRoutineTag));
}

// The result points into the cache record, so use it at once and do not keep it past a change of
// the record.
const CrossPromoCachedFile* CrossPromoSystem::FirstOf(CachedFileType type) const {
    if (!cacheData || !cacheData->Value()) return nullptr;
    for (const auto& f : cacheData->Value()->cachedFiles)
        if (f.type == type) return &f;
    return nullptr;
}

bool CrossPromoSystem::OpenStoreLink(const std::string& link) { return ui::PlatformLinks::OpenURL(link); }

CrossPromoVideo* CrossPromoSystem::ShowInterstitial(const std::string&) {
    framework::Log::Message(kShowInterstitialMessage);
    const CrossPromoCachedFile* file = InterstitialToShow();
    if (!file || !videoTemplate || !templateParent) return nullptr;
    engine::SceneObject* instance = engine::Instantiate(videoTemplate, templateParent.Get());
    auto* video = instance ? instance->GetComponentInChildren<CrossPromoVideo>(true) : nullptr;
    if (!video) return nullptr;
    // Copied into the click action, which can run long after the cache entry has changed or gone.
    const std::string store = file->downloadData.GetStoreLink();
    video->Load(file->GetPath().string(), file->downloadData.resolution, [store] { OpenStoreLink(store); }, {});
    instance->SetActive(true);
    video->StartCountdown(kCountdownSeconds);
    return video;
}

CrossPromoBanner* CrossPromoSystem::ShowBanner(const std::string&) {
    framework::Log::Message(kShowBannerMessage);
    const CrossPromoCachedFile* file = BannerToShow();
    if (!file || !bannerTemplate || !templateParent) return nullptr;
    engine::SceneObject* instance = engine::Instantiate(bannerTemplate, templateParent.Get());
    auto* banner = instance ? instance->GetComponentInChildren<CrossPromoBanner>(true) : nullptr;
    if (!banner) return nullptr;
    const std::string store = file->downloadData.GetStoreLink();
    banner->Load(file->GetPath().string(), file->downloadData.resolution, [store] { OpenStoreLink(store); });
    // Activated after Load, so the banner has its click action before it can be tapped.
    instance->SetActive(true);
    banner->Show();
    return banner;
}

}  // namespace services
