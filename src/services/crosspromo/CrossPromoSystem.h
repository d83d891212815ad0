#pragma once
// Cross-promotion: shows the first cached video (the interstitial fallback of
// the ads) or banner of the maker's other games; a tap opens the promoted
// game's store page through the checked link opener (https only). After each
// remote-configuration fetch (and once at start) the feed's new entries are
// downloaded into the cache (CrossPromoData).
//
// The templates are scene builders the main scene sets, with the object the
// instances are made under; with no template or parent nothing is shown.
// Main thread.

#include <string>
#include <string_view>

#include "engine/core/SceneManager.h"
#include "framework/events/BoolEvent.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "services/crosspromo/CrossPromoBanner.h"
#include "services/crosspromo/CrossPromoData.h"
#include "services/crosspromo/CrossPromoVideo.h"

namespace services {

class ZamrockGameConfig_CrossPromo : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_CrossPromo, engine::Asset)
};

class CrossPromoSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_CrossPromo> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_CrossPromo>;
    VIALMIX_TYPE(CrossPromoSystem, Base)
public:
    static constexpr std::string_view kShowInterstitialMessage = "CrossPromo.ShowInterstitial";
    static constexpr std::string_view kShowBannerMessage = "CrossPromo.ShowBanner";
    static constexpr std::string_view kRoutineTag = "cross_promo";
    static constexpr float kCountdownSeconds = 5.f;

    // Data: the base's fields, "_cacheData", "_data", "_onFetch".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_CrossPromo"; }
    void Initialize() override;
    void Reset() override;

    // The shown video, or null when there was nothing to show.
    CrossPromoVideo* ShowInterstitial(const std::string& reason);
    CrossPromoBanner* ShowBanner(const std::string& reason);
    void ShowRewarded(const std::string&) {}

    const CrossPromoCachedFile* InterstitialToShow() const { return FirstOf(CachedFileType::Video); }
    const CrossPromoCachedFile* BannerToShow() const { return FirstOf(CachedFileType::Image); }
    // Opens a store link through the checked opener; false when refused.
    static bool OpenStoreLink(const std::string& link);

    engine::Template bannerTemplate;
    engine::Template videoTemplate;
    engine::Handle<engine::SceneObject> templateParent;
    CrossPromoCacheDataVariable* cacheData = nullptr;
    CrossPromoData* data = nullptr;
    framework::BoolEvent* onFetch = nullptr;

private:
    const CrossPromoCachedFile* FirstOf(CachedFileType type) const;
    void OnFetch(bool);
    framework::Listener<const bool&> FetchListener();
    bool subscribed_ = false;
};

}  // namespace services
