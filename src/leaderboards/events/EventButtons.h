#pragma once
// The events screen's join and claim buttons: each passes the selected
// event on (joining to the events service, claiming to the reward handler),
// which have no requests yet and so do nothing with it.

#include "ui/views/ButtonElement.h"

namespace leaderboards {

class EventRewardsHandler;
class EventsSystem;
class UI_EventsHandler;

class UIButton_EventJoin : public ui::ButtonElement {
    VIALMIX_TYPE(UIButton_EventJoin, ui::ButtonElement)
public:
    EventsSystem* eventsSystem = nullptr;
    engine::Handle<UI_EventsHandler> eventsHandler;
    void OnButtonClick() override;
};

class UIButton_EventClaimReward : public ui::ButtonElement {
    VIALMIX_TYPE(UIButton_EventClaimReward, ui::ButtonElement)
public:
    EventRewardsHandler* rewardsHandler = nullptr;
    engine::Handle<UI_EventsHandler> eventsHandler;
    void OnButtonClick() override;
};

}  // namespace leaderboards
