#pragma once
// Base of the events screen's elements: while its view is open it follows
// the selected event (of the nearest UI_EventsHandler above it, found when it
// wakes; without one the first event counts as selected) and the events
// service's data, and redraws itself by UpdateView on every change.

#include "engine/core/Component.h"
#include "ui/views/UIBehaviour_Component.h"

namespace leaderboards {

class EventsSystem;
class UI_EventsHandler;
struct EventData;

class UI_EventVisualElementBase : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_EventVisualElementBase, ui::UIBehaviour_Component)
public:
    EventsSystem* eventsSystem = nullptr;
    engine::Handle<UI_EventsHandler> eventsHandler;

    void Activated() override;
    void Deactivated() override;
    virtual void UpdateView() {}

protected:
    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }
    int SelectedIndex() const;
    // The selected event, or null without events.
    const EventData* Selected() const;
    // Events are known (a list that is not empty).
    bool HasData() const;

private:
    void Unsubscribe();
};

}  // namespace leaderboards
