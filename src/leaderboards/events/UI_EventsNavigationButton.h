#pragma once
// Moves the events screen to the event `offset` places away (-1: the
// previous, +1: the next). Shown only while that event exists; until the
// events service reports itself initialised it stays hidden. A press while
// the events load does nothing.

#include "engine/core/Routine.h"
#include "engine/gui/CanvasGroup.h"
#include "ui/views/ButtonElement.h"

namespace leaderboards {

class EventsSystem;
class UI_EventsHandler;

class UI_EventsNavigationButton : public ui::ButtonElement {
    VIALMIX_TYPE(UI_EventsNavigationButton, ui::ButtonElement)
public:
    EventsSystem* eventsSystem = nullptr;
    engine::Handle<UI_EventsHandler> eventsHandler;
    engine::Handle<engine::CanvasGroup> canvas;
    int offset = 1;

    void UpdateView();
    void OnButtonClick() override;
    bool IsShown() const { return shown_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetShown(bool shown);
    engine::Routine WaitForInitialized();
    bool shown_ = false;
};

}  // namespace leaderboards
