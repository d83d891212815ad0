#pragma once
// Which gameplay buttons take input, and when the level number shows: the
// settings, main-menu, shop, restart, undo and extra-bottle buttons stop
// taking input when the level-complete sequence begins and take it again when
// a level is started by the play or next-level button; the level line shows
// from a level's start to its end. Subscribes while enabled.

#include <vector>

#include "engine/gui/Button.h"
#include "engine/core/Component.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/level/LevelManager.h"

namespace ui {

// The win-screen conductor as this shell sees it: the moment its sequence begins.
class IWinScreenAnimator {
public:
    virtual ~IWinScreenAnimator() = default;
    virtual framework::Action<>& OnWinScreenAnimationStarted() = 0;
};

class UiManager : public engine::Component {
    VIALMIX_TYPE(UiManager, engine::Component)
public:
    engine::Handle<engine::Button> settingsButton, mainMenuButton, shopButton, restartButton, undoButton,
        extraBottleButton;
    IWinScreenAnimator* winScreenAnimator = nullptr;
    framework::SimpleEvent* onStartLevelPress = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    engine::Handle<engine::Component> levelText;

    void ToggleUI(bool isActive);
    void EnableUI() { ToggleUI(true); }
    void DisableUI() { ToggleUI(false); }
    void EnableLevelText(const gameplay::LevelStartedData&);
    void DisableLevelText();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
