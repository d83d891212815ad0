/*
 * Builds one "resource_source" report from a reward that has been credited. Both public methods
 * pass the reward to Log and differ only in the "type" they give; Log reads the wallet's present
 * balance and works back to the one before the credit.
 */
#include "monetization/analytics/reporters/ResourceSourceEvents.h"

#include "monetization/analytics/reporters/ReportValues.h"
#include "monetization/analytics/reporters/RewardPopupShowEvent.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ResourceSourceEvents);

void ResourceSourceEvents::Log(const economy::ResourceReward& reward, const std::string& type) {
    const economy::Resource* resource = reward.baseReward.resourceItem;
    // Read after the credit, so the total has to come off again: with 150 now, a base of 50 and a
    // total of 100, the report has amount 50 and balance before 50.
    const int balance = resource ? resource->Value() : 0;
    ReportValues::Send("resource_source", {{"type", type},
                                           {"levels_played", static_cast<long long>(currentLevel ? currentLevel->Value() : 0)},
                                           {"currency", RewardPopupShowEvent::CurrencyName(rewardMapper, resource)},
                                           {"currency_amount", ReportValues::Int(reward.baseReward.amount)},
                                           {"pre_source_balance", ReportValues::Int(balance - reward.TotalAmount())}});
}

void ResourceSourceEvents::LogResourcesOnChestOpen(const economy::ResourceReward& reward) {
    // The game has one game type, Progress; its name in lower case.
    Log(reward, "progress");
}

void ResourceSourceEvents::LogResourcesOnCloseShop(const economy::ResourceReward& reward) { Log(reward, "close_shop"); }

void ResourceSourceEvents::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_currentLevel", currentLevel);
    v.Field("_levelManager", levelManager);
    v.Field("_rewardMapper", rewardMapper);
}

}  // namespace monetization
