#pragma once
// The selected event's players in a recycled list (UI_EventsPlayer rows),
// laid out again whenever the events or the selection change. An event
// without players leaves the list as it was.

#include <vector>

#include "leaderboards/events/CohortPlayerEntry.h"
#include "leaderboards/simulated/UI_PlayersScrollView.h"

namespace leaderboards {

class EventsSystem;
class UI_EventsHandler;
class UI_EventsPlayer;
struct EventData;

class UI_EventsPlayersScrollView : public UI_PlayersScrollView<UI_EventsPlayer> {
    VIALMIX_TYPE(UI_EventsPlayersScrollView, ui::UIBehaviour_Component)
public:
    EventsSystem* eventsSystem = nullptr;
    engine::Handle<UI_EventsHandler> eventsHandler;

    // The selected event (what the rows show), or null.
    const EventData* Selected() const;
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace leaderboards
