#include "leaderboards/events/EventButtons.h"

#include "leaderboards/events/EventRewardsHandler.h"
#include "leaderboards/events/EventsSystem.h"
#include "leaderboards/events/UI_EventsHandler.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UIButton_EventJoin);
VIALMIX_REGISTER_TYPE(UIButton_EventClaimReward);

void UIButton_EventJoin::OnButtonClick() {
    ButtonElement::OnButtonClick();
    const UI_EventsHandler* h = eventsHandler.Get();
    if (eventsSystem) eventsSystem->JoinEvent(h ? h->SelectedEvent() : 0);
}

void UIButton_EventClaimReward::OnButtonClick() {
    ButtonElement::OnButtonClick();
    const UI_EventsHandler* h = eventsHandler.Get();
    if (rewardsHandler) rewardsHandler->OpenBox(h ? h->SelectedEvent() : 0);
}

}  // namespace leaderboards
