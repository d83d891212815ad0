/*
 * Ties an events element to the handler's selection and the service's data while its view is
 * active. Activated subscribes and draws once, later changes call the virtual UpdateView, and
 * Deactivated and OnDestroy drop the subscriptions. Derived elements read their event through
 * Selected, so they share one rule for the index.
 */
#include "leaderboards/events/UI_EventVisualElementBase.h"

#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/UI_EventsHandler.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventVisualElementBase);

namespace {
constexpr char kSelectedTag = 0;
constexpr char kDataTag = 0;
}  // namespace

void UI_EventVisualElementBase::Awake() {
    if (!eventsHandler) eventsHandler = Owner()->GetComponentInParent<UI_EventsHandler>(true);
}

void UI_EventVisualElementBase::Activated() {
    UIBehaviour_Component::Activated();
    // Dropping the listeners first leaves one per action even if Activated runs twice with no
    // Deactivated between.
    Unsubscribe();
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged += framework::Listener<>::ForTarget(this, &kSelectedTag, [this] { UpdateView(); });
    if (eventsSystem)
        eventsSystem->onDataChanged += framework::Listener<>::ForTarget(this, &kDataTag, [this] { UpdateView(); });
    // Changes made while the view was closed did not reach this element, so it catches up here.
    UpdateView();
}

void UI_EventVisualElementBase::Deactivated() {
    UIBehaviour_Component::Deactivated();
    Unsubscribe();
}

void UI_EventVisualElementBase::Unsubscribe() {
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged -= framework::Listener<>::ForTarget(this, &kSelectedTag, [] {});
    if (eventsSystem) eventsSystem->onDataChanged -= framework::Listener<>::ForTarget(this, &kDataTag, [] {});
}

int UI_EventVisualElementBase::SelectedIndex() const {
    const UI_EventsHandler* h = eventsHandler.Get();
    return h ? h->SelectedEvent() : 0;
}

const EventData* UI_EventVisualElementBase::Selected() const {
    return eventsSystem ? eventsSystem->Event(SelectedIndex()) : nullptr;
}

bool UI_EventVisualElementBase::HasData() const { return eventsSystem && eventsSystem->EventCount() > 0; }

}  // namespace leaderboards
