#pragma once
// Provides the floating bubble's offer (installed by FloatingBubbleRewardsSetter).

#include "economy/rewards/FloatingBubbleReward.h"
#include "framework/runtime/GenericPromise.h"

namespace economy {

class FloatingBubbleRewardPromise : public framework::GenericPromise<FloatingBubbleReward> {
    using Base = framework::GenericPromise<FloatingBubbleReward>;
    VIALMIX_TYPE(FloatingBubbleRewardPromise, Base)
public:
    FloatingBubbleRewardPromise() = default;
};

}  // namespace economy
