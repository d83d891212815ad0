#pragma once
// The reward screen's double button: a rewarded ad at "reward_double" whose
// reward (or, online with no ad loaded, its absence) collects the chest
// doubled; an ad closed early shows the buttons again and credits nothing;
// offline the no-internet popup shows. The chest is doubled at most once,
// however many answers arrive, and not after it was collected.

#include <vector>

#include "economy/resources/Resource.h"
#include "economy/rewards/UI_ChestOpeningAnimation.h"
#include "economy/rewards/UI_ResourceReward.h"
#include "monetization/ads/RewardedAdManager.h"

namespace economy {

class UI_CollectDoubleReward : public engine::Component {
    VIALMIX_TYPE(UI_CollectDoubleReward, engine::Component)
public:
    static constexpr const char* kPlacement = "reward_double";
    static constexpr int kMultiplier = 2;

    monetization::RewardedAdManager* rewardedAdManager = nullptr;
    engine::Handle<UI_ChestOpeningAnimation> chestOpening;
    std::vector<engine::Handle<UI_ResourceReward>> uiResourceRewards;
    engine::Handle<engine::SceneObject> collectButtons;
    Resource* goldCurrency = nullptr;

    void OnClickDouble();
    void CollectDouble();
};

}  // namespace economy
