#pragma once
// The player's entry moved on the online leaderboard.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class PositionChangedEvent : public GenericEvent<leaderboards::LeaderboardUserEntry*> {
    using Base = GenericEvent<leaderboards::LeaderboardUserEntry*>;
    VIALMIX_TYPE(PositionChangedEvent, Base)
public:
    explicit PositionChangedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework
