#pragma once
// The menu chrome that follows the screen state around the main menu and
// the gameplay screen, added once those screens are built:
// - the top buttons' lists extended from the "show_rewards_in_win_screen"
//   switch (the win-screen states join them when the win screen is built);
// - the power-up bar: its buttons fade in one after another while the board
//   is the screen and out under any popup or other screen; it hides a moment
//   after the last bottle is sorted and shows again when a level starts; it
//   takes no press while the settings popup is open;
// - the support link shown only while "show_support_button" is on;
// - the bottom navigation background stretched over the bottom safe-area inset;
// - the gameplay canvas held by reference for events that switch it.

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "ui/menus/UI_TopButtonsToggler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

#include <vector>

namespace app {

struct MenuChromeParts {
    engine::SceneObject* uiRoot = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::UIStateBase* gameplayState = nullptr;
    ui::UIStateBase* settingsState = nullptr;
    ui::UI_TopButtonsToggler* topButtons = nullptr;
    engine::SceneObject* powerUpBar = nullptr;
    std::vector<engine::Button*> powerUpButtons;
    engine::Button* supportButton = nullptr;
    engine::RectTransform* navigationBackground = nullptr;
    engine::Canvas* gameplayCanvas = nullptr;
};

// Call while the UI root is still inactive, so everything wakes wired.
void BuildMenuChrome(const MenuChromeParts& parts);

}  // namespace app
