#pragma once
// Derives the game-on flag from the screen state: the game is on while the
// gameplay screen shows with no popup over it (the UI system's popup slot
// holds the empty popup). Follows the UI system's state changes while enabled.

#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"

namespace ui {
class UIStateBase;
class UISystem;
}  // namespace ui

namespace gameplay {

class GameStateSetter : public engine::Component {
    VIALMIX_TYPE(GameStateSetter, engine::Component)
public:
    framework::BoolVariable* canPause = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::SimpleEvent* onHideTutorial = nullptr;
    framework::SimpleEvent* onHideBottles = nullptr;
    ui::UIStateBase* emptyPopupState = nullptr;
    ui::UIStateBase* gameplayState = nullptr;
    ui::UISystem* uiSystem = nullptr;

    // isGameOn = (newState is the gameplay state and the current popup is the empty popup).
    void CheckForGamePlay(ui::UIStateBase* newState, bool isPopup);
    // Bound in the editor: when pausing is allowed, hides the tutorial, then the bottles.
    void HideBottles();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ui::UISystem* subscribed_ = nullptr;
};

}  // namespace gameplay
