#pragma once
// "resource_source" for a credited chest reward or close-shop reward: "type"
// (the game type's name in lower case, or "close_shop"), "levels_played",
// "currency", "currency_amount" = the base amount and "pre_source_balance" =
// the balance minus what was credited (the total, so a doubled reward never
// overstates the balance before). Called after the reward was credited.
//
// Data: "_currentLevel", "_levelManager", "_rewardMapper".

#include <string>

#include "economy/rewards/EventRewardMapper.h"
#include "economy/rewards/ResourceReward.h"
#include "engine/core/Asset.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"

namespace monetization {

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
