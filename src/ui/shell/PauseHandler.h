#pragma once
// The one way popups shown during play pause and resume the game. Shared by
// the win screen, the tutorial opener and the reward, unlock, chest, theme,
// leaderboard and ad popups for the life of the process.
//
// Contract (main thread only):
// - Pause(state) opens `state` (a popup or a screen) when it is not the
//   current screen and pausing is allowed (_canPause true; it is false while a
//   pour runs). It first records the current screen as LastState; when that is
//   the gameplay state and the game is on, the game goes off and ChangedState
//   is set. Otherwise Pause does nothing and counts as refused.
// - Unpause() goes back one popup and, when the last pause took play away from
//   gameplay, gives it back. After a refused Pause, the next Unpause (or
//   UnpauseScreen) only clears the refusal: it closes nothing, since the
//   caller's popup never opened through this pause.
// - UnpauseScreen() is Unpause for a pause that opened a screen: with no popup
//   open it goes back one screen, otherwise one popup.
// - ChangedState and LastState describe only the most recent accepted pause;
//   nothing clears them.

#include "engine/core/Asset.h"
#include "framework/variables/BoolVariable.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace ui {

class PauseHandler : public engine::Asset {
    VIALMIX_TYPE(PauseHandler, engine::Asset)
public:
    // Data: "_uiSystem", "_gameState", "_emptyPopupState", "_isGameOn", "_canPause".
    void Fields(engine::FieldVisitor& v) override;

    virtual void Pause(UIStateBase* newState);
    virtual void Unpause();
    void UnpauseScreen();
    // Records `state` as the state left, taking play away when it is gameplay
    // and the game is on (the ad flows call it directly).
    void InsertState(UIStateBase* state);

    bool ChangedState() const { return data_.changedState; }
    UIStateBase* LastState() const { return data_.lastState; }
    // The last Pause was refused and no Unpause has answered it yet.
    bool LastPauseRefused() const { return data_.lastPauseRefused; }

    UISystem* uiSystem = nullptr;
    UIStateBase* gameState = nullptr;
    UIStateBase* emptyPopupState = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::BoolVariable* canPause = nullptr;

private:
    // True when an Unpause must do nothing (answers a refused Pause).
    bool ConsumeRefusal();
    void RestorePlay();

    struct Data {
        bool changedState = false;
        UIStateBase* lastState = nullptr;
        bool lastPauseRefused = false;
    } data_;
};

}  // namespace ui
