#pragma once
// The banner format: one ZR_BannerAd per configured banner unit, made one
// after another (1-3 s apart) when the ads system starts the handlers. It
// picks which loaded unit is on screen, tells the safe area when a banner
// shows or goes, and sizes the banner in canvas units.
//
// Show(available, canvasHeight) remembers that a screen wants a banner
// (`shouldShow`) and shows the best loaded unit when its height fits; with
// nothing loaded the wish waits for the first load, with too little room it
// is dropped. With the remote switch "config_banner_shenanigans" the loaded
// units take turns by CPM, each kept visible for its payment window
// ("config_banner_shenanigans_interval" visible seconds) before the next.
// Hiding ends the rotation's wait, so the next show rotates at once and a
// unit taken off screen completes its window with the seconds it lacks.
//
// OnBannerVisibilityChanged follows whether any banner is on screen, so
// hiding a unit that was not visible, or switching units, never tells the
// layout the banner went while another stays.
//
// GetBannerHeight(canvasHeight) = adaptive height (dp) × density ×
// canvasHeight ÷ screen height (pixels); the density is the device's
// (`density`, 0: unknown) or dpi ÷ 160, the adaptive height the
// mediation's unless `adaptiveHeightDp` is set. A screen 0 pixels tall
// gives 0, logged once.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/events/Action.h"
#include "gameplay/bottle/IBannerHeightSource.h"
#include "monetization/ads/AdUnit.h"
#include "monetization/ads/ZR_BannerAd.h"

namespace monetization {

class AdsSystem;

class ZR_BannerAdsHandler : public engine::Asset, public gameplay::IBannerHeightSource {
    VIALMIX_TYPE(ZR_BannerAdsHandler, engine::Asset)
public:
    static constexpr const char* HEIGHT_MESSAGE =
        "scaledBannerHeight: {0}.\n adaptiveHeight_DP: {1}, density: {2}, scaleRatio: {3}";
    static constexpr const char* ZERO_SCREEN_MESSAGE =
        "Banner height: the screen is 0 pixels tall; the banner is 0 high until it has a size.";
    static constexpr const char* ROUTINE_TAG = "banner_ads";
    static constexpr float UNIT_PAUSE_MIN = 1.f;
    static constexpr float UNIT_PAUSE_MAX = 3.f;
    static constexpr double SHOW_DELAY = 0.1;

    ZR_BannerAdsHandler() = default;
    ~ZR_BannerAdsHandler() override;

    float adaptiveHeightDp = 0.f;  // "_adaptiveHeightDp"; 0: the mediation's
    float density = 0.f;           // "_density"; 0: not reported, dpi ÷ 160 is used

    void Fields(engine::FieldVisitor& v) override;
    float GetBannerHeight(float canvasHeight) override;

    void Init(AdsSystem* system);
    void Reset();
    void Show(float availableSize, float canvasHeight);
    void Show();
    void Hide();
    void OnAdLoadChanged();
    void Subscribe(const framework::Listener<>& callback);
    void Unsubscribe(const framework::Listener<>& callback);

    bool IsLoading() const;
    bool IsShowing() const { return currentAd && currentAd->showing; }
    bool HasAdLoaded() const;
    // Whether any unit is on screen (what OnBannerVisibilityChanged last said).
    bool BannerShown() const { return visible_; }

    AdsSystem* System() const { return system_; }
    // The units taken at Init; a later remote list waits for the next start.
    const std::vector<AdUnit>& Units() const { return units_; }
    const std::vector<std::unique_ptr<ZR_BannerAd>>& Ads() const { return ads; }
    ZR_BannerAd* Ad(const std::string& unitId) const;

    // Loaded units by CPM (high first), then priority (high first), then list order.
    std::vector<ZR_BannerAd*> AllLoadedAds() const;
    std::vector<ZR_BannerAd*> AllLoadedAdsThatHaveNotPaid() const;

    // Raised with true when a banner comes on screen, false when none is left.
    framework::Action<bool> OnBannerVisibilityChanged;
    framework::Action<bool>* BannerVisibilityChanged() override { return &OnBannerVisibilityChanged; }
    // The units' Show and Hide report here.
    void NoteVisibility();

    bool initialized = false;
    ZR_BannerAd* currentAd = nullptr;
    bool shouldShow = false;
    bool continueShenanigans = false;
    int adCount = 0;

private:
    struct Switch;
    engine::Routine CreateUnits(std::vector<AdUnit> units);
    engine::Routine TryPerformBannerShenanigans();
    void ShowInRotation(ZR_BannerAd* ad);
    bool Rotating() const;
    void HideAll();
    ZR_BannerAd* BestLoaded() const;

    std::vector<std::unique_ptr<ZR_BannerAd>> ads;
    std::vector<AdUnit> units_;
    AdsSystem* system_ = nullptr;
    engine::RoutineHandle bannerShenanigansRoutine;
    bool visible_ = false;
    int switching_ = 0;
    bool zeroScreenLogged_ = false;
};

}  // namespace monetization
