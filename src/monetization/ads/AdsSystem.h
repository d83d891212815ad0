#pragma once
// Stand-in for the ad service as the game asks it: no mediation exists here,
// so an interstitial request is recorded (its placement) and answered at once
// by its close callback, as a refused request is.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "monetization/ads/RewardedAdsStandIn.h"

namespace monetization {

class InterstitialAdsStandIn {
public:
    void AttemptShow(const std::string& placement, std::function<void()> onClose, bool canvasEvents = false,
                     float wait = 0.f, std::function<void()> beforeShow = {});
    const std::vector<std::string>& Placements() const { return placements_; }

private:
    std::vector<std::string> placements_;
};

class AdsSystem : public engine::Asset {
    VIALMIX_TYPE(AdsSystem, engine::Asset)
public:
    InterstitialAdsStandIn interstitialAds;
    RewardedAdsStandIn rewardedAds;
};

}  // namespace monetization
