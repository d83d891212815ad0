#pragma once
// One rewarded unit. Loads as the interstitial does (its bid on the video
// slot). A show ends in exactly one of the caller's two outcomes: the reward
// when the SDK granted it during this show, else no reward (also when the ad
// could not be displayed). Both are taken and cleared before either runs, so
// a repeated hidden runs nothing, and Show clears the granted flag, so a
// grant that arrives after the close is dropped (logged) and never pays a
// later show.

#include <functional>
#include <string>

#include "monetization/ads/ZR_AdBase.h"

namespace monetization {

class ZR_RewardedAd : public ZR_AdBase {
public:
    const char* typeIdentifier() const override { return "rewarded"; }
    bool loaded() const override;
    void Initialize(const AdUnit& unit, AdsSystem* adSystem) override;
    void Load() override;
    void OnAdHiddenEvent(const std::string& id, const platform::MediatedAdInfo& info) override;
    void OnAdDisplayFailedEvent(const std::string& id, const platform::MediatedAdInfo& info) override;

    // False (and nothing kept) when the unit holds no ad.
    bool Show(const std::string& placement, std::function<void()> rewardAction,
              std::function<void()> notRewardedAction);
    void OnUserEarnedReward(const std::string& id, const platform::MediatedAdInfo& info);

    bool firstLoaded = false;  // the header-bidding request has been made
    std::function<void()> _rewardAction;
    std::function<void()> _noRewardAction;
    bool _rewardEarned = false;
};

}  // namespace monetization
