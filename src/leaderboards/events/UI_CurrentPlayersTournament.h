#pragma once
// The current player's place in the selected event. It follows the events
// and the selection while enabled; what it shows is not drawn yet, so its
// view update only reads the selected event.

#include "engine/core/Component.h"

namespace leaderboards {

class EventsSystem;
class UI_EventsHandler;

class UI_CurrentPlayersTournament : public engine::Component {
    VIALMIX_TYPE(UI_CurrentPlayersTournament, engine::Component)
public:
    EventsSystem* eventsSystem = nullptr;
    engine::Handle<UI_EventsHandler> eventsHandler;

    void UpdateView();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace leaderboards
