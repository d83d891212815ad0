#pragma once
// Watches the board after every change for a pour the solver counts as valid.
// With none left the player is stuck: a message panel fades in at its place,
// arrows fade in and bounce at the undo and extra-bottle buttons, and
// `isStuck` is set, which makes the hint button ignore presses. Pours of a
// one-colour bottle into an empty one do not count, so a board where only
// such pours remain is stuck although the game would accept the pour.
// The next check that finds a move fades everything out again.

#include <vector>

#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/solver/LevelSolverComponent.h"

namespace gameplay {

class LevelStuckHelper : public engine::Component {
    VIALMIX_TYPE(LevelStuckHelper, engine::Component)
public:
    static constexpr float ANIMATION_DURATION = 0.2f;
    static constexpr float MOVE_DURATION = 0.4f;
    static constexpr float kBounceDepth = 65.f;

    framework::BoolVariable* isTransferring = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::BoolVariable* isStuck = nullptr;
    framework::BoolVariable* isDisplayingCustomPosition = nullptr;
    framework::SimpleEvent* onBottleInverted = nullptr;
    framework::SimpleEvent* onExtraBottleAdded = nullptr;
    framework::SimpleEvent* onUndoLastCommand = nullptr;
    framework::SimpleEvent* onGettingStuck = nullptr;
    engine::Handle<LevelSolverComponent> levelSolver;
    LevelManager* levelManager = nullptr;
    engine::Handle<BottleManager> bottleManager;
    std::vector<engine::Handle<engine::Image>> arrows;
    std::vector<engine::Handle<engine::RectTransform>> positions;  // one rest position per arrow
    engine::Handle<engine::RectTransform> stuckPanelPosition;
    engine::Handle<engine::CanvasGroup> stuckPanelMessage;

    void CheckIfStuck();
    bool HasAnyMoves();
    void ToggleLevelStuck(bool stuck);
    void ToggleArrows(bool isEnabled);
    void FadeArrows(bool isEnabled, std::function<void()> onComplete);
    void MoveArrows(bool isEnabled, std::function<void()> onComplete);
    void InitializeDefaultPosition();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool on);

    engine::Vec2 defaultPosition_{};
    engine::TweenHandle fadeTween_;
    std::vector<float> endPosition_;
    std::vector<engine::TweenHandle> movingTweens_, fadingTweens_;
    engine::RoutineHandle bounceStart_;
};

}  // namespace gameplay
