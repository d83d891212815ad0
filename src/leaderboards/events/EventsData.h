#pragma once
// The events known to the client and the readers of the events backend's
// answers:
// - active events: {"now": <ms>, "eventsData": [<event>, ...]} whose members
//   carry EventData's field names; the events are ordered by "index", and
//   the rewards of every event that is joined or not active are read;
// - an event's rewards text: {"playersRewards": [{"rewardQuality": q}, ...]},
//   the k-th entry being the quality of rank position k;
// - a join answer: {"cohortId": n, "rewards": {...}} for one event;
// - a cohort: the event's players in rank order, [{"user", "score", "data"}]
//   (or that list under "players").
// A reader checks the shape before it changes anything: on a malformed
// answer it returns false with `error` naming what was wrong and leaves the
// data as it was. An event index outside the list is such an error.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboards/events/EventData.h"

namespace leaderboards {

class EventsData {
public:
    std::int64_t now = 0;
    std::vector<EventData> eventsData;

    bool DeserializeGetActiveEventData(std::string_view json, std::string& error);
    bool DeserializeRewardsData(int eventIndex, std::string& error);
    bool DeserializeJoinEventData(std::string_view json, int eventIndex, std::string& error);
    bool DeserializeCohortData(std::string_view json, int eventIndex, std::string& error);
};

}  // namespace leaderboards
