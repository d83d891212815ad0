#include "leaderboards/events/EventRewardsHandler.h"

#include "leaderboards/events/EventRewards.h"
#include "leaderboards/events/EventsSystem.h"
#include "services/cloudsave/AuthSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(EventRewardsHandler);

void EventRewardsHandler::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("_authSystem", authSystem);
    v.Field("_onBoxOpen", onBoxOpen);
    v.Field("_eventsSystem", eventsSystem);
    v.Field("_eventRewards", eventRewards);
}

void EventRewardsHandler::OpenBox(int) {}

}  // namespace leaderboards
