/*
 * Writes the selected event's name, upper-cased by the current culture's rules, into a text
 * component at each redraw the base asks for.
 */
#include "leaderboards/events/UI_EventNameText.h"

#include "engine/io/Culture.h"
#include "leaderboards/events/EventsSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_EventNameText);

void UI_EventNameText::Awake() {
    UI_EventVisualElementBase::Awake();
    if (!text) text = GetComponent<engine::Text>();
    if (engine::Text* t = text.Get()) t->richText = false;
}

void UI_EventNameText::UpdateView() {
    engine::Text* t = text.Get();
    if (!t) return;
    const EventData* e = Selected();
    // Clearing the text keeps the former event's name from staying on screen.
    t->text = e ? engine::Culture::Current().ToUpper(e->eventName) : std::string();
}

}  // namespace leaderboards
