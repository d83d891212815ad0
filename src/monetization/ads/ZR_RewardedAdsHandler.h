#pragma once
// Serves every rewarded request: the best loaded rewarded unit, or an
// interstitial in its place when the rules prefer one (a life-long quota of
// such swaps, a higher CPM, or an equal one with the prioritise flag), and
// calls exactly one of the caller's outcomes: reward, no reward, or not
// loaded. An interstitial in a rewarded ad's place pays on its close, however
// long it was watched. Main thread only; absent callbacks are skipped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/events/Listener.h"
#include "monetization/ads/ZR_RewardedAd.h"
#include "monetization/ads/ZR_Timer.h"

namespace monetization {

class AdsSystem;

class ZR_RewardedAdsHandler {
public:
    static constexpr float kMinUnitPause = 1.f;
    static constexpr float kMaxUnitPause = 3.f;

    ZR_RewardedAdsHandler() = default;
    ZR_RewardedAdsHandler(const ZR_RewardedAdsHandler&) = delete;
    ZR_RewardedAdsHandler& operator=(const ZR_RewardedAdsHandler&) = delete;
    ~ZR_RewardedAdsHandler();

    void Init(AdsSystem* adsSystem);
    // A rewarded unit is loaded, or else an interstitial one is.
    bool IsReady() const;
    void AttemptShow(const std::string& placement, std::function<void()> rewardAction,
                     std::function<void()> notRewardedAction, std::function<void()> notLoadedAction);
    ZR_RewardedAd* HighestPriorityLoadedAd() const;
    void SubscribeToLoad(const framework::Listener<>& l);
    void UnsubscribeFromLoad(const framework::Listener<>& l);
    void SubscribeToDisplayed(const framework::Listener<>& l);
    void UnsubscribeFromDisplayed(const framework::Listener<>& l);
    void SubscribeToClosed(const framework::Listener<>& l);
    void UnsubscribeFromClosed(const framework::Listener<>& l);
    void Reset();

    std::vector<std::shared_ptr<ZR_RewardedAd>> ads;
    bool initialized = false;
    ZR_Timer lastShowTimer;
    AdsSystem* _system = nullptr;

private:
    engine::Routine CreateUnits(std::vector<AdUnit> units);
    engine::RoutineHandle creation_;
};

}  // namespace monetization
