#pragma once
// The first use of the inversion power-up: while no inversion has ever been
// made, activating it shows an explanation panel and, two seconds after the
// panel has faded in, the tutorial arrow over the first bottle whose
// inversion leaves the level solvable. Each candidate gets a short bounded
// search on the main thread; only a proof counts (a search cut by its budget
// does not), so when none qualifies nothing is shown.

#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/solver/LevelSolverComponent.h"
#include "gameplay/tutorial/TutorialManager.h"

namespace gameplay {

class InversionTutorial : public engine::Component {
    VIALMIX_TYPE(InversionTutorial, engine::Component)
public:
    static constexpr int SHOW_TUTORIAL_TIMES = 1;
    static constexpr float PANEL_TRANSITION_DURATION = 0.25f;
    static constexpr float SHOW_HAND_DELAY = 2.f;
    static constexpr float MAX_SOLVING_DURATION = 0.05f;

    framework::IntVariable* inversionsUsed = nullptr;
    framework::SimpleEvent* onInversionStarted = nullptr;
    framework::SimpleEvent* onInversionEnded = nullptr;
    framework::SimpleEvent* onBottleInverted = nullptr;
    engine::Handle<engine::RectTransform> tutorialPanelPosition;
    engine::Handle<engine::CanvasGroup> tutorialPanel;
    engine::Handle<LevelSolverComponent> levelSolver;
    engine::Handle<TutorialManager> tutorialManager;
    engine::Handle<BottleManager> bottleManager;

    void ShowTutorial();
    void HideTutorial();
    void IncrementCounter();
    // The first active invertible bottle whose inversion is proven solvable
    // within MAX_SOLVING_DURATION; -1 when none.
    int FindBottleToInvert();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowHand(int bottleNumber);
    void Subscribe(bool on);

    engine::RoutineHandle showHandRoutine_;
    engine::TweenHandle fadingTween_;
};

}  // namespace gameplay
