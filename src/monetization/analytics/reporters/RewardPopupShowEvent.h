#pragma once
// "reward_popup_show": each reward of a drawn chest prize gives one ("ads_fill",
// "type" "progress", "levels_played", "currency", "currency_amount" = the base
// amount); the free-coins offer's popup gives one with "type" "close_shop"
// (LogCloseShopShow, called when the offer opens).
//
// Data: "_currentLevel", "_askRewarded", "_rewardMapper", "_winChestHandler". Loading from
// data enables.

#include <string>

#include "economy/rewards/EventRewardMapper.h"
#include "economy/rewards/ResourceReward.h"
#include "economy/rewards/UI_AskRewardedAd.h"
#include "economy/rewards/WinChestHandler.h"
#include "engine/core/Asset.h"
#include "framework/variables/IntVariable.h"
#include "platform/AnalyticsClient.h"

namespace monetization {

class RewardPopupShowEvent : public engine::Asset {
    VIALMIX_TYPE(RewardPopupShowEvent, engine::Asset)
public:
    RewardPopupShowEvent() = default;

    framework::IntVariable* currentLevel = nullptr;
    economy::EventRewardMapper* rewardMapper = nullptr;
    economy::WinChestHandler* winChestHandler = nullptr;
    economy::UI_AskRewardedAd* askRewarded = nullptr;

    void Enable();
    void Disable();
    void OnChestRewardShow(economy::ChestItem* item, bool adsFill);
    void LogCloseShopShow(const economy::ResourceReward& reward, bool rewardedAdReady);

    // The five parameters every reward popup event starts with.
    static platform::AnalyticsParams Parameters(const economy::ResourceReward& reward, bool adsFill,
                                                const std::string& type, const framework::IntVariable* currentLevel,
                                                const economy::EventRewardMapper* mapper);
    // The analytics name of a reward's resource; empty when the mapper has none.
    static std::string CurrencyName(const economy::EventRewardMapper* mapper, const economy::Resource* resource);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    economy::WinChestHandler* subscribed_ = nullptr;
    economy::UI_AskRewardedAd* subscribedOffer_ = nullptr;
};

}  // namespace monetization
