#pragma once
// The cohort events service (configuration "GameConfig_Events"). It makes no
// requests of its own: whoever reads the events backend hands the events in
// through SetEventsData, which announces the change by onDataChanged.
// Its start is the base step alone and never reports the service
// initialised: it sits in an initializer the loading screen does not wait
// for, with its failsafe on, so start-up never waits on the events.
// Main thread only.

#include <optional>

#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "leaderboards/events/EventsData.h"
#include "leaderboards/events/ZamrockGameConfig_Events.h"

namespace services {
class AuthSystem;
}

namespace leaderboards {

class EventsSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_Events> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_Events>;
    VIALMIX_TYPE(EventsSystem, Base)
public:
    EventsSystem() = default;
    explicit EventsSystem(std::string name) : Base(std::move(name)) {}

    // Data: the base's fields, "_authSystem", "_gameStart".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return ZamrockGameConfig_Events::ASSET_NAME; }

    // Joining has no request yet: nothing happens.
    void JoinEvent(int eventIndex);

    // Null until something hands events in.
    const EventsData* Data() const { return eventsData ? &*eventsData : nullptr; }
    void SetEventsData(std::optional<EventsData> data);
    // The event at `index`, or null (no data, or outside the list).
    const EventData* Event(int index) const;
    int EventCount() const { return eventsData ? static_cast<int>(eventsData->eventsData.size()) : 0; }

    bool Loading() const { return loading_; }
    void SetLoading(bool loading);

    services::AuthSystem* authSystem = nullptr;
    framework::SimpleEvent* gameStart = nullptr;
    std::optional<EventsData> eventsData;
    framework::Action<> onDataChanged;
    framework::Action<> onLoadingStateChanged;
    framework::Action<> onError;
    bool initializeError = false;

private:
    bool loading_ = false;
};

}  // namespace leaderboards
