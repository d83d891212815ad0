#pragma once
// The events screen's controller: keeps the selected event (the elements
// read it, the navigation moves it) and shows the screen state that fits the
// events service: Loading while it loads, NoActiveEvents without events,
// NotJoined for a running event the player has not joined, otherwise
// Players. The selected event is kept inside the list whenever the events
// change, so no element reads past its end. Each state shows its own parts
// (a canvas group per part: seen and pressable only in its state).

#include <vector>

#include "engine/core/Routine.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/events/Action.h"
#include "ui/views/UIBehaviour_Component.h"

namespace leaderboards {

class EventsSystem;
struct EventData;

class UI_EventsHandler : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_EventsHandler, ui::UIBehaviour_Component)
public:
    enum class UIEventsState { Loading = 0, NotJoined = 1, Players = 2, Error = 3, NoActiveEvents = 4 };
    struct StatePart {
        UIEventsState state;
        engine::Handle<engine::CanvasGroup> canvas;
    };

    EventsSystem* eventsSystem = nullptr;
    std::vector<StatePart> states;
    framework::Action<> onSelectedEventChanged;

    int SelectedEvent() const { return selectedEvent_; }
    void SetSelectedEvent(int value);
    // The selected event, or null without events.
    const EventData* Selected() const;
    UIEventsState State() const { return state_; }
    // The events service has reported itself initialised since the screen woke.
    bool IsInitialized() const { return initialized_; }

    void Activated() override;
    void Deactivated() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDataChanged();
    void ShowState();
    engine::Routine WaitForInitialize();

    int selectedEvent_ = 0;
    bool initialized_ = false;
    UIEventsState state_ = UIEventsState::Loading;
    engine::RoutineHandle waitForInitializeRoutine_;
};

}  // namespace leaderboards
