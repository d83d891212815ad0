#pragma once
// Decides the floating bubble's offer: `resource` with the high-CPM amount
// while the interstitial format has a high-CPM interstitial loaded (that ad
// pays more, so the bubble may offer more), else the plain amount. Installs
// GetReward as the reward promise's provider when it starts.

#include "economy/rewards/FloatingBubbleRewardPromise.h"
#include "engine/core/Component.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdsSystem.h"

namespace economy {

class FloatingBubbleRewardsSetter : public engine::Component {
    VIALMIX_TYPE(FloatingBubbleRewardsSetter, engine::Component)
public:
    FloatingBubbleRewardPromise* floatingBubbleRewardPromise = nullptr;
    monetization::AdsSystem* adsSystem = nullptr;
    framework::IntVariable_Configurable* rewardBubbleHints = nullptr;
    framework::IntVariable_Configurable* rewardBubbleHintsHighcpm = nullptr;
    Resource* resource = nullptr;

    FloatingBubbleReward GetReward() const;

protected:
    void Start() override;
};

}  // namespace economy
