/*
 * The offer is worked out when the installed provider is called, not in Start, so the amount
 * follows the ads loaded at that moment.
 */
#include "economy/rewards/FloatingBubbleRewardsSetter.h"

namespace economy {

VIALMIX_REGISTER_TYPE(FloatingBubbleRewardsSetter);

FloatingBubbleReward FloatingBubbleRewardsSetter::GetReward() const {
    // Without an ads system the plain amount applies.
    const bool highCpm = adsSystem && adsSystem->interstitialAds.IsHighCPMLoaded();
    const framework::IntVariable_Configurable* amount = highCpm ? rewardBubbleHintsHighcpm : rewardBubbleHints;
    // An amount variable that is not wired gives an offer of 0.
    return {resource, amount ? amount->Value() : 0};
}

void FloatingBubbleRewardsSetter::Start() {
    if (!floatingBubbleRewardPromise) return;
    engine::Handle<FloatingBubbleRewardsSetter> self(this);
    floatingBubbleRewardPromise->Set([self] { return self ? self->GetReward() : FloatingBubbleReward{}; });
}

}  // namespace economy
