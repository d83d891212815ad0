#pragma once
// The reward reporters: what a reward popup showed, what the player did with
// it, and what a chest or the close-shop offer credited.
//
// RewardPopupShowEvent: each reward of a drawn chest prize gives one
// "reward_popup_show" ("ads_fill", "type" "progress", "levels_played",
// "currency", "currency_amount" = the base amount); the free-coins offer's
// popup gives one with "type" "close_shop" (LogCloseShopShow).
// RewardPopupActionEvent: the same five and "action": "collect" and "double"
// for the chest's two buttons, the offer's own action for "close_shop".
// ResourceSourceEvents: "resource_source" with "type" (the game type's name
// in lower case, or "close_shop"), "levels_played", "currency",
// "currency_amount" = the base amount and "pre_source_balance" = the balance
// minus what was credited (the total, so a doubled reward never overstates
// the balance before). Called after the reward was credited.
//
// Data: RewardPopupShowEvent "_currentLevel", "_rewardMapper",
// "_winChestHandler"; RewardPopupActionEvent "_currentLevel",
// "_onRewardCollected", "_onRewardDouble", "_rewardMapper";
// ResourceSourceEvents "_currentLevel", "_levelManager", "_rewardMapper".
// Loading from data enables.

#include <string>

#include "economy/rewards/EventRewardMapper.h"
#include "economy/rewards/ResourceReward.h"
#include "economy/rewards/WinChestHandler.h"
#include "engine/core/Asset.h"
#include "framework/events/RewardBoolEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "platform/AnalyticsClient.h"

namespace monetization {

// The five parameters every reward popup event starts with.
platform::AnalyticsParams RewardPopupParameters(const economy::ResourceReward& reward, bool adsFill,
                                                const std::string& type, const framework::IntVariable* currentLevel,
                                                const economy::EventRewardMapper* mapper);

class RewardPopupShowEvent : public engine::Asset {
    VIALMIX_TYPE(RewardPopupShowEvent, engine::Asset)
public:
    RewardPopupShowEvent() = default;

    framework::IntVariable* currentLevel = nullptr;
    economy::EventRewardMapper* rewardMapper = nullptr;
    economy::WinChestHandler* winChestHandler = nullptr;

    void Enable();
    void Disable();
    void OnChestRewardShow(economy::ChestItem* item, bool adsFill);
    void LogCloseShopShow(const economy::ResourceReward& reward, bool rewardedAdReady);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    economy::WinChestHandler* subscribed_ = nullptr;
};

class RewardPopupActionEvent : public engine::Asset {
    VIALMIX_TYPE(RewardPopupActionEvent, engine::Asset)
public:
    RewardPopupActionEvent() = default;

    framework::IntVariable* currentLevel = nullptr;
    framework::RewardBoolEvent* onRewardCollected = nullptr;
    framework::RewardBoolEvent* onRewardDouble = nullptr;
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
};

class ResourceSourceEvents : public engine::Asset {
    VIALMIX_TYPE(ResourceSourceEvents, engine::Asset)
public:
    ResourceSourceEvents() = default;

    framework::IntVariable* currentLevel = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    economy::EventRewardMapper* rewardMapper = nullptr;

    void LogResourcesOnChestOpen(const economy::ResourceReward& reward);
    void LogResourcesOnCloseShop(const economy::ResourceReward& reward);

    void Fields(engine::FieldVisitor& v) override;

private:
    void Log(const economy::ResourceReward& reward, const std::string& type);
};

}  // namespace monetization
