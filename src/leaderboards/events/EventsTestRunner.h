#pragma once
// A developer's way to see the events screen before any backend answers:
// it reads an events document (the active-events answer's form) through the
// events parsers into the events service, and opens the events screen when
// `onSystemsInitialized` is raised. A file that cannot be read or parsed is
// logged with its path and the reason; the screen then opens empty.

#include <string>

#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"

namespace ui {
class UIStateBase;
}

namespace leaderboards {

class EventsSystem;

class EventsTestRunner : public engine::Component {
    VIALMIX_TYPE(EventsTestRunner, engine::Component)
public:
    framework::SimpleEvent* onSystemsInitialized = nullptr;
    ui::UIStateBase* eventsState = nullptr;
    EventsSystem* eventsSystem = nullptr;
    std::string eventsFile;

    // Reads the file into the service; false (logged) when it cannot.
    bool LoadEvents();
    void Run();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace leaderboards
