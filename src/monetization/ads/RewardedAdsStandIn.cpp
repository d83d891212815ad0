/*
 * Answers rewarded requests either by passing them to a real handler or by playing out a scripted
 * outcome. Readiness follows the same switch, so IsReady and AttemptShow agree on who answers.
 */
#include "monetization/ads/RewardedAdsStandIn.h"

#include "engine/core/RoutineScheduler.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_RewardedAdsHandler.h"

namespace monetization {

void RewardedAdsStandIn::Init(AdsSystem* system) {
    system_ = system;
    const ZamrockGameConfig_Ads* config = system ? system->config() : nullptr;
    units_ = config && config->rewardedUnits ? config->rewardedUnits->Units() : std::vector<AdUnit>{};
}

// The handler, the recorded placements and the script settings survive a reset.
void RewardedAdsStandIn::Reset() {
    system_ = nullptr;
    units_.clear();
}

bool RewardedAdsStandIn::IsReady() const { return real_ ? real_->IsReady() : ready; }

void RewardedAdsStandIn::AttemptShow(const std::string& placement, std::function<void()> rewardAction,
                                     std::function<void()> notRewardedAction, std::function<void()> notLoadedAction) {
    placements_.push_back(placement);
    if (real_) {
        real_->AttemptShow(placement, std::move(rewardAction), std::move(notRewardedAction), std::move(notLoadedAction));
        return;
    }
    // This branch ignores answerDelay: the callback runs before AttemptShow returns.
    if (!ready || outcome == Outcome::NotLoaded) {
        for (int i = 0; i < deliveries; ++i)
            if (notLoadedAction) notLoadedAction();
        return;
    }
    std::function<void()> answer = outcome == Outcome::Reward ? std::move(rewardAction) : std::move(notRewardedAction);
    // The answer and its count are copied, so changing deliveries or outcome during the delay does
    // not alter an answer already on its way.
    auto deliver = [answer, times = deliveries] {
        for (int i = 0; i < times; ++i)
            if (answer) answer();
    };
    if (answerDelay <= 0.f)
        deliver();
    else
        engine::RoutineScheduler::Main().CallDelayed(answerDelay, deliver);
}

}  // namespace monetization
