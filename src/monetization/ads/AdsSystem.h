#pragma once
// The ads service. Initialize starts header bidding (when on) and the
// mediation SDK with every unit id (banner, interstitial, then rewarded
// lists, each in list order), starts the placement floor download and counts
// as initialised at once, before the SDK answers. When the SDK reports itself
// ready, the format handlers start one after another, each 0.5-1 s after the
// previous step. A device the remote configuration bans from ads still
// initialises the SDK, but gets no floors and no handlers; its initialised
// notice arrives at the next dispatcher drain.
//
// After a pause strictly longer than "ad_resume_min_pause_time" seconds (with
// resume on) the next frame asks the interstitial handler for "app_resume".
//
// The interstitial handler is still a stand-in: a request is recorded (its
// placement) and answered at once by its close callback, as a refused one is.
// Until the handlers are real, their Init only stores the system and takes
// their unit list.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "monetization/ads/AdUnit.h"
#include "monetization/ads/ZamrockGameConfig_Ads.h"

namespace framework {
class BoolEvent;
class BoolVariable_Configurable;
class Condition;
class FloatVariable_Configurable;
class IntVariable;
class IntVariable_Configurable;
}  // namespace framework
namespace services {
class CloudTimeSystem;
class CrossPromoSystem;
class InternetReachability;
}  // namespace services
#include "monetization/ads/RewardedAdsStandIn.h"

namespace monetization {

class AdRevenueDataVariable;
class AdsSystem;
class AnalyticsSystem;
class ZR_BannerAdsHandler;
class ZR_PlacementInfoManager;

class InterstitialAdsStandIn {
public:
    void Init(AdsSystem* system);
    void Reset();
    AdsSystem* System() const { return system_; }
    // The units taken at Init; a later remote list waits for the next start.
    const std::vector<AdUnit>& Units() const { return units_; }

    void AttemptShow(const std::string& placement, std::function<void()> onClose, bool canvasEvents = false,
                     float wait = 0.f, std::function<void()> beforeShow = {});
    const std::vector<std::string>& Placements() const { return placements_; }

    // Whether a high-CPM interstitial is loaded; scripted by tests.
    bool highCpmLoaded = false;
    bool IsHighCPMLoaded() const { return highCpmLoaded; }

private:
    std::vector<std::string> placements_;
    AdsSystem* system_ = nullptr;
    std::vector<AdUnit> units_;
};

class AdsSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_Ads> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_Ads>;
    VIALMIX_TYPE(AdsSystem, Base)
public:
    static constexpr const char* CONFIG_NAME = "GameConfig_Ads";
    static constexpr const char* RESUME_PLACEMENT = "app_resume";
    static constexpr float RESUME_WAIT = 0.5f;
    static constexpr float HANDLER_PAUSE_MIN = 0.5f;
    static constexpr float HANDLER_PAUSE_MAX = 1.f;
    static constexpr const char* START_TAG = "ads_start";

    AdsSystem() = default;

    void Fields(engine::FieldVisitor& v) override;
    // Follows the pause event (assets made in code call it themselves).
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    std::string configName() const override { return CONFIG_NAME; }
    void Initialize() override;
    void Reset() override;
    void OpenMediationSuite();
    void OnPause(bool paused);

    // Every unit id handed to the SDK: banner, interstitial, rewarded lists.
    std::vector<std::string> AllUnitIds();
    bool NoAds() const;
    bool DeviceBanned() const;

    framework::Condition* noAdsCondition = nullptr;
    AnalyticsSystem* analyticsSystem = nullptr;
    services::CloudTimeSystem* cloudTimeSystem = nullptr;
    services::CrossPromoSystem* crossPromotion = nullptr;
    services::InternetReachability* internetReachability = nullptr;
    AdRevenueDataVariable* revenueData = nullptr;
    ZR_PlacementInfoManager* placementInfo = nullptr;
    framework::BoolEvent* onPause = nullptr;

    framework::FloatVariable_Configurable* minTimeBetweenAds = nullptr;
    framework::BoolVariable_Configurable* adDeviceBanned = nullptr;
    framework::BoolVariable_Configurable* config_ads_rewarded_prioritize_interstitials = nullptr;
    framework::BoolVariable_Configurable* config_banner_shenanigans = nullptr;
    framework::IntVariable_Configurable* config_banner_shenanigans_interval = nullptr;
    framework::BoolVariable_Configurable* adResumeActivated = nullptr;
    framework::IntVariable_Configurable* adResumeMinPauseTime = nullptr;
    framework::IntVariable* adHighCpmImpressionsShown = nullptr;
    framework::IntVariable_Configurable* adHighCpmForceImpressions = nullptr;
    framework::IntVariable_Configurable* adHighCpmStart = nullptr;
    framework::IntVariable_Configurable* interstitialsInsteadOfRewarded = nullptr;
    framework::IntVariable* interstitialsInsteadOfRewardShown = nullptr;
    framework::IntVariable* lastProgressLevel = nullptr;

    // Real time since start at the last recorded pause.
    double pausedAt = 0.0;

private:
    void OnSdkInitialized();
    engine::Routine StartHandlers();
    void InitRewarded();
    void ResetHandlers();
    bool enabled_ = false;

public:
    // The format handlers.
    ZR_BannerAdsHandler* bannerAds = nullptr;
    InterstitialAdsStandIn interstitialAds;
    RewardedAdsStandIn rewardedAds;
};

}  // namespace monetization
