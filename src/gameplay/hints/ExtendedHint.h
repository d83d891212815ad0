#pragma once
// The free idle hint of the first levels: on a listed level, after
// `triggerDuration` seconds without activity, the board is solved on the spot
// and the tutorial arrow points at the bottle to lift, or, when the right
// bottle is already lifted, at the bottle to pour into. Any activity (a tap,
// the end of the pours, an undo, an inversion's end, the bottles laid out)
// hides the arrow and starts a new wait. It waits for the consent step and
// stays quiet while the inversion power-up waits for a bottle.
//
// The solve on the main thread is bounded (`solveBudget`): a search cut by
// the budget shows nothing. Its result is its own, so it never replaces the
// hint button's solution or a hint being shown or waited for.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/events/BottleClickEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/solver/LevelSolverComponent.h"
#include "gameplay/tutorial/TutorialManager.h"

namespace gameplay {

class ExtendedHint : public engine::Component {
    VIALMIX_TYPE(ExtendedHint, engine::Component)
public:
    std::vector<int> defaultLevels{1, 2};
    std::vector<int> extraLevels{3};
    float triggerDuration = 5.f;
    float solveBudget = 0.1f;
    framework::SimpleEvent* onLastCommandUndo = nullptr;
    framework::SimpleEvent* onAllTransfersCompleted = nullptr;
    framework::SimpleEvent* onBottleInversionEnded = nullptr;
    framework::BottleClickEvent* onBottleClicked = nullptr;
    framework::SimpleEvent* onBottleInversionStarted = nullptr;
    framework::BoolVariable* extendedHint = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::BoolVariable* isBottleTransferring = nullptr;
    framework::BoolVariable* isInversionSelected = nullptr;
    framework::BoolVariable* isGDPRVerified = nullptr;
    engine::Handle<LevelSolverComponent> levelSolver;
    engine::Handle<BottleDisplay> bottleDisplay;
    LevelManager* levelManager = nullptr;
    engine::Handle<TutorialManager> tutorialManager;
    engine::Handle<BottleManager> bottleManager;

    const std::vector<int>& TutorialLevels() const { return defaultLevels; }
    bool IsSuggestingMove() const { return isSuggestingMove_; }

    void PauseToggler();
    void ResetTheResetDuration();
    void HideTutorial();
    void Reset();
    void SuggestMove();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ResetRoutine();
    void Subscribe(bool on);
    static bool Flag(const framework::BoolVariable* v) { return v && v->Value(); }

    bool isSuggestingMove_ = false;
    engine::RoutineHandle resetRoutine_, suggestMoveRoutine_;
};

}  // namespace gameplay
