#include "leaderboards/events/EventsSystem.h"

#include "framework/runtime/ActionExtensions.h"
#include "services/cloudsave/AuthSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(EventsSystem);

void EventsSystem::Fields(engine::FieldVisitor& v) {
    Base::Fields(v);
    v.Field("_authSystem", authSystem);
    v.Field("_gameStart", gameStart);
}

void EventsSystem::JoinEvent(int) {}

void EventsSystem::SetEventsData(std::optional<EventsData> data) {
    eventsData = std::move(data);
    framework::ActionExtensions::Fire(onDataChanged);
}

const EventData* EventsSystem::Event(int index) const {
    if (!eventsData || index < 0 || static_cast<std::size_t>(index) >= eventsData->eventsData.size()) return nullptr;
    return &eventsData->eventsData[static_cast<std::size_t>(index)];
}

void EventsSystem::SetLoading(bool loading) {
    loading_ = loading;
    framework::ActionExtensions::Fire(onLoadingStateChanged);
}

}  // namespace leaderboards
