#pragma once
// One interstitial unit. Its first load with header bidding on asks for a
// 320 x 480 video bid first and hands the answer (or the error) to the SDK
// with the load; later loads go straight to the SDK.
//
// A show runs exactly one close: `_closeAction` is taken and cleared before
// it runs, on hidden or on a display failure (the SDK could not put the ad
// on screen, which the game treats as a close), so a repeated callback runs
// nothing. Shown in a rewarded ad's place, the close action is the reward.

#include <functional>
#include <string>

#include "monetization/ads/ZR_AdBase.h"

namespace monetization {

class ZR_InterstitialAd : public ZR_AdBase {
public:
    static constexpr int kBidWidth = 320;
    static constexpr int kBidHeight = 480;
    static constexpr const char* kBidResponseKey = "amazon_ad_response";
    static constexpr const char* kBidErrorKey = "amazon_ad_error";

    const char* typeIdentifier() const override { return "interstitial"; }
    bool loaded() const override;
    void Initialize(const AdUnit& unit, AdsSystem* adSystem) override;
    void Load() override;
    void OnAdHiddenEvent(const std::string& id, const platform::MediatedAdInfo& info) override;
    void OnAdRevenuePaidEvent(const std::string& id, const platform::MediatedAdInfo& info) override;
    void OnAdDisplayFailedEvent(const std::string& id, const platform::MediatedAdInfo& info) override;

    // False (and nothing kept) when the unit holds no ad.
    bool Show(const std::string& placement, std::function<void()> onClose, bool asReward);

    std::function<void()> _closeAction;
    // The header-bidding request has been made (this format's own flag; the
    // base's firstLoaded is the first-load report's).
    bool firstLoaded = false;
};

}  // namespace monetization
