#pragma once
// A reward: a resource and an amount, optionally multiplied (the chest's
// double sets the multiplier to 2; the chest draw resets it to 1). Reward
// records travel by pointer in the reward events; whoever holds the record
// (a prize item) outlives the raise.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/resources/Resource.h"
#include "economy/rewards/UI_RewardCollectionBase.h"

namespace economy {

struct BaseReward {
    BaseReward(Resource* resource, int amount) : resourceItem(resource), amount(amount) {}
    Resource* resourceItem = nullptr;
    int amount = 0;
};

class ResourceReward {
public:
    explicit ResourceReward(BaseReward reward) : baseReward(reward) {}

    BaseReward baseReward;
    UI_RewardCollectionBase* rewardCollectionBase = nullptr;  // none: the base collection
    int multiplier = 1;

    int TotalAmount() const { return baseReward.amount * multiplier; }
    void ResetMultiplier() { multiplier = 1; }
    void ApplyMultiplier(int newMultiplier) { multiplier = newMultiplier; }

    // A reward row of a data file: {"resourceItem": asset name, "amount": n,
    // optional "rewardCollectionBase": asset name}. Null, with `problem` set
    // (naming the member), when the row is not such an object or names no
    // resource of the database.
    static const char* const kResourceField;
    static std::unique_ptr<ResourceReward> FromData(const nlohmann::ordered_json& row, std::string& problem);
};

}  // namespace economy
