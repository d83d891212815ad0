#pragma once
// Opens the reward box of an ended cohort event. Claiming has no request
// yet, so opening a box does nothing; the handler only holds what the
// opening will need.

#include "engine/core/Asset.h"
#include "framework/events/IntItemEntryArrayEvent.h"

namespace services {
class AuthSystem;
}

namespace leaderboards {

class EventRewards;
class EventsSystem;

class EventRewardsHandler : public engine::Asset {
    VIALMIX_TYPE(EventRewardsHandler, engine::Asset)
public:
    EventRewardsHandler() = default;
    explicit EventRewardsHandler(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "_authSystem", "_onBoxOpen", "_eventsSystem", "_eventRewards".
    void Fields(engine::FieldVisitor& v) override;

    void OpenBox(int eventIndex);

    services::AuthSystem* authSystem = nullptr;
    framework::IntItemEntryArrayEvent* onBoxOpen = nullptr;
    EventsSystem* eventsSystem = nullptr;
    EventRewards* eventRewards = nullptr;
    bool opening = false;
};

}  // namespace leaderboards
