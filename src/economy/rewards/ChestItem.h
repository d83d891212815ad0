#pragma once
// One prize of the progress chest: its rewards (the chest hands on the first
// three) and its chance in percent (the prizes' chances are meant to total
// 100).
//
// Data: "rewardItems" is an array of reward rows (see ResourceReward::FromData);
// a bad row, or fewer than three rows, is a load error naming the asset and
// the field. "probability" is a number.

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/rewards/ResourceReward.h"
#include "engine/core/Asset.h"

namespace economy {

class ChestItem : public engine::Asset {
    VIALMIX_TYPE(ChestItem, engine::Asset)
public:
    static constexpr std::size_t kRewardsPerPrize = 3;

    ChestItem() = default;

    // Held by pointer: the chest's events carry pointers to these records.
    std::vector<std::unique_ptr<ResourceReward>> rewardItems;
    float probability = 0.f;

    // Adds each reward's total amount to its wallet through the Value setter.
    // Nothing in the game calls it: the chest views credit rewards themselves.
    void Activate();

    // Builder and test helper: a reward appended in code.
    ResourceReward& Add(Resource* resource, int amount);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    nlohmann::ordered_json rawRewards_;
};

}  // namespace economy
