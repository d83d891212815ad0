#pragma once
// "reward_popup_action": the five parameters of "reward_popup_show" and
// "action": "collect" and "double" for the chest's two buttons, the offer's
// own action for "close_shop" (LogCloseShopAction).
//
// Data: "_currentLevel", "_onRewardCollected", "_onRewardDouble",
// "_askRewarded" (the offer's watch press), "_rewardMapper". Loading from data enables; a missing event is logged.

#include <string>

#include "economy/rewards/EventRewardMapper.h"
#include "economy/rewards/ResourceReward.h"
#include "economy/rewards/UI_AskRewardedAd.h"
#include "engine/core/Asset.h"
#include "framework/events/RewardBoolEvent.h"
#include "framework/variables/IntVariable.h"

namespace monetization {

class RewardPopupActionEvent : public engine::Asset {
    VIALMIX_TYPE(RewardPopupActionEvent, engine::Asset)
public:
    RewardPopupActionEvent() = default;

    framework::IntVariable* currentLevel = nullptr;
    framework::RewardBoolEvent* onRewardCollected = nullptr;
    framework::RewardBoolEvent* onRewardDouble = nullptr;
    economy::UI_AskRewardedAd* askRewarded = nullptr;
    economy::EventRewardMapper* rewardMapper = nullptr;

    void Enable();
    void Disable();
    void OnRewardCollected(economy::ResourceReward* const& reward, const bool& adsFill);
    void OnRewardDouble(economy::ResourceReward* const& reward, const bool& adsFill);
    void LogCloseShopAction(const economy::ResourceReward& reward, bool rewardedAdReady, const std::string& action);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    void Send(const economy::ResourceReward* reward, bool adsFill, const std::string& type, const std::string& action);

    bool enabled_ = false;
    framework::RewardBoolEvent* subscribedCollected_ = nullptr;
    framework::RewardBoolEvent* subscribedDouble_ = nullptr;
    economy::UI_AskRewardedAd* subscribedOffer_ = nullptr;
};

}  // namespace monetization
