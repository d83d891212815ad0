#pragma once
// An offer of coins for an ad on leaving the shop, kept as data but driven by
// nothing: the free-coins offer after the shop is UI_AskRewardedAd.
// ShowTriggered raises OnShowTriggered with the reward; WatchVideo does
// nothing.
//
// Data: "_onPlayCoinsAnimation", "_reward" (a reward row), "_coinsRewardCache",
// "_uiSystem".

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Backend.h"
#include "economy/rewards/ResourceReward.h"
#include "framework/events/Action.h"
#include "framework/events/Vector3ActionActionFloatEvent.h"
#include "framework/variables/IntVariable.h"
#include "ui/states/UISystem.h"

namespace monetization {

class ShopCloseAdReward : public engine::Asset {
    VIALMIX_TYPE(ShopCloseAdReward, engine::Asset)
public:
    framework::Vector3ActionActionFloatEvent* onPlayCoinsAnimation = nullptr;
    std::unique_ptr<economy::ResourceReward> reward;
    framework::IntVariable* coinsRewardCache = nullptr;
    engine::ScreenRect coinsPosition;
    ui::UISystem* uiSystem = nullptr;
    framework::Action<const economy::ResourceReward&> OnShowTriggered;
    framework::Action<> OnWatchTriggered;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    void ShowTriggered();
    void WatchVideo() {}

private:
    nlohmann::ordered_json rewardRow_;
};

}  // namespace monetization
