/*
 * Shows or hides a canvas group by a condition that each subclass works out in UpdateView and
 * hands to SetState. The containers test the selected event, while the home marker looks through
 * the whole list.
 */
#include "leaderboards/events/UI_EventVisualElementEnabler.h"

#include "leaderboards/events/EventsSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventVisualElementEnabler);
VIALMIX_REGISTER_TYPE(UI_EventActiveContainer);
VIALMIX_REGISTER_TYPE(UI_EventInactiveContainer);
VIALMIX_REGISTER_TYPE(UI_EventRewardContainer);
VIALMIX_REGISTER_TYPE(UI_EventEndedContainer);
VIALMIX_REGISTER_TYPE(UIButton_HomeClaimReward);

void UI_EventVisualElementEnabler::Awake() {
    UI_EventVisualElementBase::Awake();
    if (!canvas) canvas = GetComponent<engine::CanvasGroup>();
}

void UI_EventVisualElementEnabler::SetState(bool active) {
    shown_ = active;
    if (engine::CanvasGroup* g = canvas.Get()) {
        // Alpha alone would leave an unseen group still catching presses, so the input flags
        // change with it.
        g->alpha = active ? 1.f : 0.f;
        g->interactable = g->blocksRaycasts = active;
    }
}

void UI_EventActiveContainer::UpdateView() {
    const EventData* e = Selected();
    SetState(e && e->isActive);
}

void UI_EventInactiveContainer::UpdateView() {
    const EventData* e = Selected();
    // The null test matters: with no event this container hides, like the active one.
    SetState(e && !e->isActive);
}

void UI_EventRewardContainer::UpdateView() {
    const EventData* e = Selected();
    SetState(e && !e->isActive && !e->rewardClaimed);
}

void UI_EventEndedContainer::UpdateView() {
    const EventData* e = Selected();
    SetState(e && !e->isActive && e->rewardClaimed);
}

void UIButton_HomeClaimReward::UpdateView() {
    // The selection plays no part here, and an empty or absent list leaves the marker hidden.
    bool unclaimed = false;
    if (const EventsData* data = eventsSystem ? eventsSystem->Data() : nullptr)
        for (const EventData& e : data->eventsData) unclaimed = unclaimed || (!e.isActive && !e.rewardClaimed);
    SetState(unclaimed);
}

}  // namespace leaderboards
