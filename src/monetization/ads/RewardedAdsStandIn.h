#pragma once
// The rewarded format as the screens ask it. Forwarding (ForwardTo), every
// call goes to the real handler. Scripted (no handler: most tests), no
// mediation exists here. Every AttemptShow is recorded (its placement) and answered with one
// outcome, `answerDelay` seconds later (at once for 0): the reward, no reward
// (the player closed the ad early) or not loaded. While not ready every
// request is answered "not loaded" at once, as the real handler does with
// nothing to show. Tests script readiness and the outcome, and may have the
// answer delivered twice, as a misbehaving network can.
//
// Main thread only; absent callbacks are skipped.

#include <functional>
#include <string>
#include <vector>

#include "monetization/ads/AdUnit.h"

namespace monetization {

class AdsSystem;
class ZR_RewardedAdsHandler;

class RewardedAdsStandIn {
public:
    enum class Outcome { Reward, NoReward, NotLoaded };

    bool ready = true;
    Outcome outcome = Outcome::Reward;
    float answerDelay = 1.f;
    int deliveries = 1;

    // The start routine hands the system over; the unit list is copied then,
    // so a remote replacement waits for the next process as the others do.
    void Init(AdsSystem* system);
    void Reset();
    AdsSystem* System() const { return system_; }
    const std::vector<AdUnit>& Units() const { return units_; }

    bool IsReady() const;
    void AttemptShow(const std::string& placement, std::function<void()> rewardAction,
                     std::function<void()> notRewardedAction, std::function<void()> notLoadedAction);
    const std::vector<std::string>& Placements() const { return placements_; }

    void ForwardTo(ZR_RewardedAdsHandler* handler) { real_ = handler; }
    ZR_RewardedAdsHandler* Real() const { return real_; }

private:
    ZR_RewardedAdsHandler* real_ = nullptr;
    std::vector<std::string> placements_;
    AdsSystem* system_ = nullptr;
    std::vector<AdUnit> units_;
};

}  // namespace monetization
