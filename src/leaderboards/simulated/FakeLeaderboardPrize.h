#pragma once
// The prize of one final position of a timed event. Only positive amounts are
// shown and granted. Stored form: {"coins":..,"hints":..,"undos":..,
// "inversions":..,"extraBottles":..}; absent members are 0.

#include <nlohmann/json.hpp>

namespace leaderboards {

class FakeLeaderboardPrize {
public:
    int coins = 0;
    int hints = 0;
    int undos = 0;
    int inversions = 0;
    int extraBottles = 0;

    friend bool operator==(const FakeLeaderboardPrize&, const FakeLeaderboardPrize&) = default;
};

void to_json(nlohmann::ordered_json& j, const FakeLeaderboardPrize& p);
void from_json(const nlohmann::ordered_json& j, FakeLeaderboardPrize& p);

}  // namespace leaderboards
