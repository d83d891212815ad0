/*
 * Lays out one row for each player of the selected event. Selection and data changes call Refresh
 * while the component is enabled, and the rows read the same Selected, so the list's length and
 * its contents come from one event.
 */
#include "leaderboards/events/UI_EventsPlayersScrollView.h"

#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/UI_EventsHandler.h"
#include "leaderboards/events/UI_EventsPlayer.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventsPlayersScrollView);

namespace {
constexpr char kSelectedTag = 0;
constexpr char kDataTag = 0;
}  // namespace

void UI_EventsPlayersScrollView::Awake() {
    UI_PlayersScrollView<UI_EventsPlayer>::Awake();
    if (!eventsHandler) eventsHandler = Owner()->GetComponentInParent<UI_EventsHandler>(true);
}

void UI_EventsPlayersScrollView::Start() {
    UI_PlayersScrollView<UI_EventsPlayer>::Start();
    // OnEnable only subscribes, so events that were handed in earlier get their first layout here.
    Refresh();
}

void UI_EventsPlayersScrollView::OnEnable() {
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged += framework::Listener<>::ForTarget(this, &kSelectedTag, [this] { Refresh(); });
    if (eventsSystem) eventsSystem->onDataChanged += framework::Listener<>::ForTarget(this, &kDataTag, [this] { Refresh(); });
}

void UI_EventsPlayersScrollView::OnDisable() {
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged -= framework::Listener<>::ForTarget(this, &kSelectedTag, [] {});
    if (eventsSystem) eventsSystem->onDataChanged -= framework::Listener<>::ForTarget(this, &kDataTag, [] {});
}

const EventData* UI_EventsPlayersScrollView::Selected() const {
    const UI_EventsHandler* h = eventsHandler.Get();
    // Without a handler the first event counts as selected.
    return eventsSystem ? eventsSystem->Event(h ? h->SelectedEvent() : 0) : nullptr;
}

void UI_EventsPlayersScrollView::Refresh() {
    const EventData* e = Selected();
    // A change can arrive while there are no rows yet; it is skipped, and a later Refresh reads
    // the event afresh.
    if (!e || e->players.empty() || !HasRows()) return;
    Initialize(static_cast<int>(e->players.size()));
}

}  // namespace leaderboards
