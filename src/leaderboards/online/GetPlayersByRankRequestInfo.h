#pragma once
// The key of one pending chunk read: ranks [Min, Max) of the board (Time, Region).

#include <compare>

#include "leaderboards/online/LeaderboardKey.h"

namespace leaderboards {

struct GetPlayersByRankRequestInfo {
    int Min = 0;
    int Max = 0;
    KeyType Time = KeyType::AllTime;
    RegionType Region = RegionType::World;

    auto operator<=>(const GetPlayersByRankRequestInfo&) const = default;
};

}  // namespace leaderboards
