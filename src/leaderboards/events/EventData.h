#pragma once
// One cohort event as the client knows it. Times are milliseconds in the
// server's clock (the same clock as EventsData::now). `rewards` keeps the
// rewards document as it arrived; `rewardsQuality` is read from it (rank
// position, 0 = first, to the quality of that place's reward box).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "leaderboards/events/CohortPlayerEntry.h"

namespace leaderboards {

struct EventData {
    int index = 0;
    bool isActive = false;
    std::string eventName;
    bool rewardClaimed = false;
    std::int64_t start = 0;
    std::int64_t end = 0;
    int cohortId = 0;
    std::string eventId;
    std::string rewards;
    bool isJoined = false;
    std::vector<CohortPlayerEntry> players;
    std::map<int, int> rewardsQuality;
    bool shouldRefresh = false;
};

}  // namespace leaderboards
