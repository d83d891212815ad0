/*
 * Keeps the selected index and derives one screen state from it and the events service. Data,
 * loading and selection changes all end in ShowState. The service subscriptions last from Awake to
 * OnDestroy, so the index is corrected even while the view is closed.
 */
#include "leaderboards/events/UI_EventsHandler.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "leaderboards/events/EventsSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventsHandler);

namespace {
constexpr char kDataTag = 0;
constexpr char kLoadingTag = 0;
}  // namespace

void UI_EventsHandler::Awake() {
    if (!eventsSystem) return;
    eventsSystem->onDataChanged += framework::Listener<>::ForTarget(this, &kDataTag, [this] { OnDataChanged(); });
    eventsSystem->onLoadingStateChanged += framework::Listener<>::ForTarget(this, &kLoadingTag, [this] { ShowState(); });
    waitForInitializeRoutine_ =
        engine::RoutineScheduler::Main().Start(WaitForInitialize(), {}, engine::Handle<engine::Object>(this));
}

void UI_EventsHandler::OnDestroy() {
    if (!eventsSystem) return;
    eventsSystem->onDataChanged -= framework::Listener<>::ForTarget(this, &kDataTag, [] {});
    eventsSystem->onLoadingStateChanged -= framework::Listener<>::ForTarget(this, &kLoadingTag, [] {});
}

engine::Routine UI_EventsHandler::WaitForInitialize() {
    EventsSystem* system = eventsSystem;
    auto ready = engine::WaitUntil([system] { return system->Initialized(); });
    co_await ready;
    initialized_ = true;
}

void UI_EventsHandler::Activated() {
    UIBehaviour_Component::Activated();
    ShowState();
}

void UI_EventsHandler::Deactivated() { UIBehaviour_Component::Deactivated(); }

void UI_EventsHandler::SetSelectedEvent(int value) {
    // The index is stored as given. For one outside the list Event answers null, and the state
    // falls to NoActiveEvents unless loading or an error comes first.
    selectedEvent_ = value;
    ShowState();
    framework::ActionExtensions::Fire(onSelectedEventChanged);
}

const EventData* UI_EventsHandler::Selected() const { return eventsSystem ? eventsSystem->Event(selectedEvent_) : nullptr; }

void UI_EventsHandler::OnDataChanged() {
    const int count = eventsSystem ? eventsSystem->EventCount() : 0;
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
    // high. With index 4 and 3 events the result is 2.
    const int clamped = std::clamp(selectedEvent_, 0, std::max(count - 1, 0));
    if (clamped != selectedEvent_) {
        SetSelectedEvent(clamped);
        // SetSelectedEvent has already shown the state and told the listeners.
        return;
    }
    ShowState();
}

void UI_EventsHandler::ShowState() {
    const EventData* e = Selected();
    // The order sets the priority: loading hides an error, and an error hides a missing event. An
    // ended event gives Players even if it was never joined.
    if (eventsSystem && eventsSystem->Loading()) state_ = UIEventsState::Loading;
    else if (eventsSystem && eventsSystem->initializeError) state_ = UIEventsState::Error;
    else if (!e) state_ = UIEventsState::NoActiveEvents;
    else if (e->isActive && !e->isJoined) state_ = UIEventsState::NotJoined;
    else state_ = UIEventsState::Players;
    for (const StatePart& part : states)
        if (engine::CanvasGroup* g = part.canvas.Get()) {
            const bool shown = part.state == state_;
            g->alpha = shown ? 1.f : 0.f;
            g->interactable = g->blocksRaycasts = shown;
        }
}

}  // namespace leaderboards
