#pragma once
// Stand-in for the banner format handler of the ad service, as far as the
// bottle layout needs it: the adaptive banner height. The mediation answer is
// a setting here (`adaptiveHeightDp`, 0 when no banner is shown: no ads).
//
// GetBannerHeight(canvasHeight) = adaptive height (dp) × density ×
// canvasHeight ÷ screen height (pixels), density being the reported one or
// the screen's dpi ÷ 160; it logs the figures with the game's message.

#include <vector>

#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "gameplay/bottle/IBannerHeightSource.h"
#include "monetization/ads/AdUnit.h"

namespace monetization {

class AdsSystem;

class ZR_BannerAdsHandler : public engine::Asset, public gameplay::IBannerHeightSource {
    VIALMIX_TYPE(ZR_BannerAdsHandler, engine::Asset)
public:
    static constexpr const char* HEIGHT_MESSAGE =
        "scaledBannerHeight: {0}.\n adaptiveHeight_DP: {1}, density: {2}, scaleRatio: {3}";

    ZR_BannerAdsHandler() = default;

    float adaptiveHeightDp = 0.f;  // "_adaptiveHeightDp"
    float density = 0.f;           // "_density"; 0: not reported, dpi ÷ 160 is used

    void Fields(engine::FieldVisitor& v) override;
    float GetBannerHeight(float canvasHeight) override;

    // The mediation's show and hide: a banner `heightDp` tall (the height
    // GetBannerHeight then reports), 0 once hidden; each raises the event.
    void ShowBanner(float heightDp);
    void HideBanner();
    bool BannerShown() const { return shown_; }

    // The ads system's start: until banners are real, it stores the system
    // and takes the banner units (a later remote list waits for the next
    // start). Reset forgets both.
    void Init(AdsSystem* system);
    void Reset();
    AdsSystem* System() const { return system_; }
    const std::vector<AdUnit>& Units() const { return units_; }

    // Raised with true when a banner is shown, false when hidden.
    framework::Action<bool> OnBannerVisibilityChanged;
    framework::Action<bool>* BannerVisibilityChanged() override { return &OnBannerVisibilityChanged; }

private:
    bool shown_ = false;
    AdsSystem* system_ = nullptr;
    std::vector<AdUnit> units_;
};

}  // namespace monetization
