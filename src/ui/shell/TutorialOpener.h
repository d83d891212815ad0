#pragma once
// Replays a tutorial level (the settings' "How to play"): loads the level,
// then brings the gameplay screen up: from the gameplay screen with a popup
// open it closes the popup and resumes play; from another screen it closes
// any popup and pauses into the gameplay screen.

#include "engine/core/Asset.h"
#include "framework/events/LoadLevelEvent.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace ui {

class TutorialOpener : public engine::Asset {
    VIALMIX_TYPE(TutorialOpener, engine::Asset)
public:
    explicit TutorialOpener(std::string name = {}) : engine::Asset(std::move(name)) {}

    int levelToOpen = 1;
    UIStateBase* gameplayState = nullptr;
    UIStateBase* emptyPopupState = nullptr;
    UISystem* uiSystem = nullptr;
    framework::LoadLevelEvent* onLoadLevel = nullptr;
    PauseHandler* pauseHandler = nullptr;

    void OpenTutorialLevel();
};

}  // namespace ui
