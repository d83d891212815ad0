#include "monetization/ads/ZR_BannerAdsHandler.h"

#include "engine/core/Engine.h"
#include "framework/runtime/Log.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ZR_BannerAdsHandler);

void ZR_BannerAdsHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_adaptiveHeightDp", adaptiveHeightDp);
    v.Field("_density", density);
}

float ZR_BannerAdsHandler::GetBannerHeight(float canvasHeight) {
    const engine::ScreenInfo screen = engine::Engine::Current().GetBackend().Screen();
    const float d = density > 0.f ? density : screen.dpi / 160.f;
    const float ratio = screen.height > 0 ? canvasHeight / static_cast<float>(screen.height) : 0.f;
    const float height = adaptiveHeightDp * d * ratio;
    framework::Log::Message(HEIGHT_MESSAGE, {}, 0, height, adaptiveHeightDp, d, ratio);
    return height;
}

void ZR_BannerAdsHandler::Init(AdsSystem* system) {
    system_ = system;
    const ZamrockGameConfig_Ads* config = system ? system->config() : nullptr;
    units_ = config && config->bannerUnits ? config->bannerUnits->Units() : std::vector<AdUnit>{};
}

void ZR_BannerAdsHandler::Reset() {
    system_ = nullptr;
    units_.clear();
}

void ZR_BannerAdsHandler::ShowBanner(float heightDp) {
    adaptiveHeightDp = heightDp;
    shown_ = true;
    OnBannerVisibilityChanged(true);
}

void ZR_BannerAdsHandler::HideBanner() {
    adaptiveHeightDp = 0.f;
    shown_ = false;
    OnBannerVisibilityChanged(false);
}

}  // namespace monetization
