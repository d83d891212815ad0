/*
 * Turns a reward row from data into a typed reward and hands it to listeners on request.
 */
#include "monetization/ads/ShopCloseAdReward.h"

#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ShopCloseAdReward);

void ShopCloseAdReward::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onPlayCoinsAnimation", onPlayCoinsAnimation);
    v.Field("_reward", rewardRow_);
    v.Field("_coinsRewardCache", coinsRewardCache);
    v.Field("_uiSystem", uiSystem);
}

void ShopCloseAdReward::OnLoaded() {
    // An absent row is accepted silently, while one that fails to parse is logged; both leave
    // reward null, and ShowTriggered then raises nothing.
    if (rewardRow_.is_null()) return;
    std::string problem;
    reward = economy::ResourceReward::FromData(rewardRow_, problem);
    if (!reward) framework::Log::Error(Name() + ": _reward: " + problem);
}

void ShopCloseAdReward::ShowTriggered() {
    if (reward) framework::ActionExtensions::Fire(OnShowTriggered, *reward);
}

}  // namespace monetization
