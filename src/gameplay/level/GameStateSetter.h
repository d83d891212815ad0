#pragma once
// Derives the game-on flag from the screen state: the game is on while the
// gameplay screen shows with no popup over it (the popup slot holds the empty
// popup). Follows the screen states' changes while enabled.

#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/level/IScreenStates.h"

namespace gameplay {

class GameStateSetter : public engine::Component {
    VIALMIX_TYPE(GameStateSetter, engine::Component)
public:
    framework::BoolVariable* canPause = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::SimpleEvent* onHideTutorial = nullptr;
    framework::SimpleEvent* onHideBottles = nullptr;
    const engine::Asset* emptyPopupState = nullptr;
    const engine::Asset* gameplayState = nullptr;
    IScreenStates* uiSystem = nullptr;

    // isGameOn = (newState is the gameplay state and the current popup is the empty popup).
    void CheckForGamePlay(const engine::Asset* newState, bool isPopup);
    // Bound in the editor: when pausing is allowed, hides the tutorial, then the bottles.
    void HideBottles();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IScreenStates* subscribed_ = nullptr;
};

}  // namespace gameplay
