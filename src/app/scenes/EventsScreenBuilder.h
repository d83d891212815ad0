#pragma once
// The cohort events screen (its own screen state, reached from the main
// menu's reward marker): a header with the title, the event's name between
// the previous/next buttons and the way back; below it the running event's
// countdown or the ended event's time since its end with its claim button;
// the cohort's player list with the reward box of each place; and the
// screen's own messages for Loading, no events, not joined and Error.
// With the developer tools on and an events file given (--developer
// --events FILE) the screen opens at start with that file's events.

#include <string>

#include "engine/core/SceneObject.h"

namespace ui {
class BackButtonSystem;
class UISystem;
}  // namespace ui

namespace app {

struct EventsScreenParts {
    engine::SceneObject* uiRoot = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::BackButtonSystem* backButtons = nullptr;
};

engine::SceneObject* BuildEventsScreen(const EventsScreenParts& parts);
// The main menu's marker of an unclaimed event reward; a press opens the events screen.
void BuildHomeClaimMarker(engine::SceneObject* menu);

// The developer's events file for the next main scene (empty: none).
void SetDeveloperEventsFile(std::string path);
const std::string& DeveloperEventsFile();

}  // namespace app
