/*
 * Builds a prize's rewards from its data and can pay them into their wallets. Fields fills the raw
 * rows, and OnLoaded then turns each one into a reward record or a load error.
 */
#include "economy/rewards/ChestItem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ChestItem);

void ChestItem::Activate() {
    for (const auto& reward : rewardItems)
        if (Resource* wallet = reward->baseReward.resourceItem) wallet->SetValue(wallet->Value() + reward->TotalAmount());
}

ResourceReward& ChestItem::Add(Resource* resource, int amount) {
    rewardItems.push_back(std::make_unique<ResourceReward>(BaseReward(resource, amount)));
    // The record is held by pointer, so this reference survives later additions; OnLoaded destroys
    // it when it clears the list.
    return *rewardItems.back();
}

void ChestItem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("rewardItems", rawRewards_);
    v.Field("probability", probability);
}

void ChestItem::OnLoaded() {
    rewardItems.clear();
    if (!rawRewards_.is_array()) {
        ReportLoadError("rewardItems", rawRewards_.is_null() ? "missing; a prize needs three rewards" : "is not an array");
        return;
    }
    for (std::size_t i = 0; i < rawRewards_.size(); ++i) {
        std::string problem;
        if (auto reward = ResourceReward::FromData(rawRewards_[i], problem)) rewardItems.push_back(std::move(reward));
        else ReportLoadError("rewardItems", "[" + std::to_string(i) + "] " + problem);
    }
    // Counts the rows in the data, not the rewards built, so three rows with one bad give only
    // that row's error.
    if (rawRewards_.size() < kRewardsPerPrize)
        ReportLoadError("rewardItems", "holds " + std::to_string(rawRewards_.size()) +
                                           " rewards; a prize needs at least " + std::to_string(kRewardsPerPrize));
}

}  // namespace economy
