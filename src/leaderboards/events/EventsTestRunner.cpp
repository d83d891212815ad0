/*
 * Loads an events document from disk into the events service, then opens the events screen. Run is
 * subscribed only while the component is enabled, and it calls LoadEvents before it activates the
 * screen's state, so a document that loads is already in the service when the screen opens.
 */
#include "leaderboards/events/EventsTestRunner.h"

#include <fstream>
#include <sstream>

#include "engine/core/EngineLog.h"
#include "leaderboards/events/EventsSystem.h"
#include "ui/states/UIStateBase.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(EventsTestRunner);

namespace {
constexpr char kRunTag = 0;
}  // namespace

void EventsTestRunner::OnEnable() {
    if (onSystemsInitialized)
        onSystemsInitialized->Subscribe(framework::Listener<>::ForTarget(this, &kRunTag, [this] { Run(); }));
}

void EventsTestRunner::OnDisable() {
    // Removal goes by target and tag, so the empty body only fills the listener's place.
    if (onSystemsInitialized) onSystemsInitialized->Unsubscribe(framework::Listener<>::ForTarget(this, &kRunTag, [] {}));
}

bool EventsTestRunner::LoadEvents() {
    if (!eventsSystem) return false;
    std::ifstream in(eventsFile, std::ios::binary);
    if (!in) {
        engine::LogError("Events file \"" + eventsFile + "\" cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing into a local value means a failed parse leaves the service's earlier events
    // untouched.
    EventsData data;
    std::string error;
    if (!data.DeserializeGetActiveEventData(text.str(), error)) {
        engine::LogError("Events file \"" + eventsFile + "\": " + error);
        return false;
    }
    eventsSystem->SetEventsData(std::move(data));
    return true;
}

void EventsTestRunner::Run() {
    LoadEvents();
    if (eventsState) eventsState->Activate();
}

}  // namespace leaderboards
