/*
 * Re-reads the selected event whenever the service's data or the handler's selection changes,
 * between OnEnable and OnDisable.
 */
#include "leaderboards/events/UI_CurrentPlayersTournament.h"

#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/UI_EventsHandler.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_CurrentPlayersTournament);

namespace {
// The tags differ by address, not by value; subscribing and unsubscribing must name the same one.
constexpr char kSelectedTag = 0;
constexpr char kDataTag = 0;
}  // namespace

void UI_CurrentPlayersTournament::Awake() {
    // A handler that is already set is kept. OnEnable subscribes to whichever handler is known by
    // then.
    if (!eventsHandler) eventsHandler = Owner()->GetComponentInParent<UI_EventsHandler>(true);
}

void UI_CurrentPlayersTournament::OnEnable() {
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged += framework::Listener<>::ForTarget(this, &kSelectedTag, [this] { UpdateView(); });
    if (eventsSystem) eventsSystem->onDataChanged += framework::Listener<>::ForTarget(this, &kDataTag, [this] { UpdateView(); });
}

void UI_CurrentPlayersTournament::OnDisable() {
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged -= framework::Listener<>::ForTarget(this, &kSelectedTag, [] {});
    if (eventsSystem) eventsSystem->onDataChanged -= framework::Listener<>::ForTarget(this, &kDataTag, [] {});
}

void UI_CurrentPlayersTournament::UpdateView() {
    const UI_EventsHandler* h = eventsHandler.Get();
    // Without a handler index 0 is read, and Event answers null for an index outside the list.
    if (eventsSystem) (void)eventsSystem->Event(h ? h->SelectedEvent() : 0);
}

}  // namespace leaderboards
