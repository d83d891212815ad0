#pragma once
// The developer panel, built only in a developer run (--developer): a popup
// of two scrolling pages (levels, wallets, rank, frame rate, colours and
// switches; custom grids and typed levels), its floating confirmations, and
// its openers: five quick taps on the main menu's title, or the settings'
// session (the switch labels as counters, the version line as controller),
// show a developer button that opens it; an in-game button (shown by a
// persisted switch of the panel) opens it from the board.

#include "engine/core/Scene.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"

namespace app {

struct DeveloperPanelParts {
    engine::Scene* scene = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* menu = nullptr;           // the main menu's safe area
    engine::Text* menuTitle = nullptr;
    engine::SceneObject* gameplayHud = nullptr;    // the gameplay screen's safe area
    engine::SceneObject* gameplayButtons = nullptr;  // the power-up bar
    std::vector<engine::Text*> settingsCounters;   // the settings' switch labels
    engine::Text* settingsController = nullptr;    // the settings' version line
};

void BuildDeveloperPanel(const DeveloperPanelParts& parts);

}  // namespace app
