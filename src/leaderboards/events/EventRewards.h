#pragma once
// The reward boxes of the cohort events: for each reward quality the loot
// table its box opens. Data: "playersRewards": [{"rewardQuality": q,
// "lootTable": {...}}, ...].

#include <vector>

#include "economy/rewards/LootTable.h"
#include "engine/core/Asset.h"

namespace leaderboards {

class EventRewards : public engine::Asset {
    VIALMIX_TYPE(EventRewards, engine::Asset)
public:
    struct PlayerRewards {
        int rewardQuality = 0;
        economy::LootTable lootTable;
    };

    EventRewards() = default;
    explicit EventRewards(std::string name) : engine::Asset(std::move(name)) {}

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    std::vector<PlayerRewards> playersRewards;

private:
    nlohmann::ordered_json raw_;
};

}  // namespace leaderboards
