#pragma once
// Rewards as the remote configuration writes them: {"id":"coins","amount":50}
// and {"rewards":[{"id":"hints","amount":2}]}. Members absent from a text keep
// their defaults.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace economy {

struct ZR_Reward {
    ZR_Reward() = default;
    ZR_Reward(std::string id, int amount) : id(std::move(id)), amount(amount) {}

    std::string id;
    int amount = 0;

    // Coins are the hard currency; wands and hints the soft ones.
    bool IsHC() const { return id == "coins"; }
    bool IsSC() const { return id == "wands" || id == "hints"; }

    bool operator==(const ZR_Reward&) const = default;
};

struct ZR_Rewards {
    std::vector<ZR_Reward> rewards;

    bool operator==(const ZR_Rewards&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZR_Reward, id, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZR_Rewards, rewards)

}  // namespace economy
