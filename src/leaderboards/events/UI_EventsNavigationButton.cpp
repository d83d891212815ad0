/*
 * Moves the handler's selection by `offset` and hides the button where that step would leave the
 * list. When the service is not yet initialised, OnEnable waits for it both by its event and by a
 * routine, and either one ends in UpdateView. A click changes the selection through the handler,
 * whose notification redraws each enabled button that listens to it.
 */
#include "leaderboards/events/UI_EventsNavigationButton.h"

#include "engine/core/RoutineScheduler.h"
#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/UI_EventsHandler.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventsNavigationButton);

namespace {
constexpr char kSelectedTag = 0;
constexpr char kDataTag = 0;
constexpr char kInitializedTag = 0;
}  // namespace

void UI_EventsNavigationButton::Awake() {
    if (!eventsHandler) eventsHandler = Owner()->GetComponentInParent<UI_EventsHandler>(true);
    if (!canvas) canvas = GetComponent<engine::CanvasGroup>();
}

void UI_EventsNavigationButton::OnEnable() {
    ButtonElement::OnEnable();
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged += framework::Listener<>::ForTarget(this, &kSelectedTag, [this] { UpdateView(); });
    // Without a service there is no list to step through, so the button stays hidden and no
    // service listener is added.
    if (!eventsSystem) {
        SetShown(false);
        return;
    }
    // The events can change while the screen is open (a fetch, a join).
    eventsSystem->onDataChanged += framework::Listener<>::ForTarget(this, &kDataTag, [this] {
        // Data that arrives early does not redraw the button by itself; the waits for
        // initialisation do so later.
        if (eventsSystem->Initialized()) UpdateView();
    });
    if (eventsSystem->Initialized()) {
        UpdateView();
    } else {
        SetShown(false);
        eventsSystem->onSystemInitialized +=
            framework::Listener<>::ForTarget(this, &kInitializedTag, [this] { UpdateView(); });
        // The service's failsafe marks it without raising onSystemInitialized
        // (it never raises it itself), so the start is also watched for.
        engine::RoutineScheduler::Main().Start(WaitForInitialized(), {}, engine::Handle<engine::Object>(this));
    }
}

void UI_EventsNavigationButton::OnDisable() {
    if (UI_EventsHandler* h = eventsHandler.Get())
        h->onSelectedEventChanged -= framework::Listener<>::ForTarget(this, &kSelectedTag, [] {});
    if (eventsSystem) {
        eventsSystem->onDataChanged -= framework::Listener<>::ForTarget(this, &kDataTag, [] {});
        // This is removed whichever branch OnEnable took, so a button disabled while still waiting
        // is not redrawn by the event.
        eventsSystem->onSystemInitialized -= framework::Listener<>::ForTarget(this, &kInitializedTag, [] {});
    }
    ButtonElement::OnDisable();
}

engine::Routine UI_EventsNavigationButton::WaitForInitialized() {
    EventsSystem* system = eventsSystem;
    auto ready = engine::WaitUntil([system] { return system->Initialized(); });
    co_await ready;
    UpdateView();
}

void UI_EventsNavigationButton::UpdateView() {
    const UI_EventsHandler* h = eventsHandler.Get();
    const int target = (h ? h->SelectedEvent() : 0) + offset;
    // With 3 events and index 2, offset 1 gives 3 and hides the button, while offset -1 gives 1
    // and shows it. An empty list hides both.
    SetShown(eventsSystem && target >= 0 && target < eventsSystem->EventCount());
}

void UI_EventsNavigationButton::SetShown(bool shown) {
    shown_ = shown;
    if (engine::CanvasGroup* g = canvas.Get()) {
        g->alpha = shown ? 1.f : 0.f;
        g->interactable = g->blocksRaycasts = shown;
    }
}

void UI_EventsNavigationButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    UI_EventsHandler* h = eventsHandler.Get();
    if (!h || !eventsSystem || eventsSystem->Loading()) return;
    // The step has no range check of its own: it relies on UpdateView having turned off the
    // button's input when the target lies outside the list.
    h->SetSelectedEvent(h->SelectedEvent() + offset);
}

}  // namespace leaderboards
