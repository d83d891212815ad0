#pragma once
// The player's entry moved on the simulated leaderboard.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class FakePositionChangedEvent : public GenericEvent<leaderboards::FakeUserData*> {
    using Base = GenericEvent<leaderboards::FakeUserData*>;
    VIALMIX_TYPE(FakePositionChangedEvent, Base)
public:
    explicit FakePositionChangedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework
