#pragma once
// The hint power-up. The background solver restarts after every change of
// the board, so a hint is usually ready when the button is pressed; when it
// is not, the button's ring shows the wait (HintToggler) and the hint shows
// when the search ends. A hint is a down arrow over the bottle to lift and,
// once it is lifted, an up arrow over the bottle to pour into; with no
// solution, the up arrow points at the undo button and the next undo is free
// (IsUndoHint). A search cut at the time limit hints a random valid pour.
// Any change of the board drops the hint (and searches again); only a press
// that shows a hint spends one.
//
// The arrows are world sprites made children of the bottles they point at,
// so they follow a lifted bottle; each has its own endless bounce.

#include <functional>
#include <optional>
#include <vector>

#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/events/BottleSelectedEvent.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/UndoLastCommandEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/hints/ArrowPositioning.h"
#include "gameplay/hints/HintToggler.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/solver/LevelSolverComponent.h"

namespace gameplay {

class HintDisplayer : public engine::Component {
    VIALMIX_TYPE(HintDisplayer, engine::Component)
public:
    framework::IntVariable* playingLevel = nullptr;
    std::vector<int> noHintLevels;
    engine::Handle<engine::SpriteRenderer> arrowDown, arrowUp;
    float arrowMoveDuration = 0.4f;
    engine::Vec3 arrowMoveDistance{0.f, 0.3f, 0.f};
    engine::Vec3 arrowPositionOffset{0.f, 2.4f, 0.f};
    engine::Vec3 arrowPositionOffsetUndo{0.f, 1.2f, 0.f};
    framework::FloatVariable* loadingFinishedFasterDuration = nullptr;
    framework::BoolVariable* isExtendedHint = nullptr;
    framework::BoolVariable* isTransferring = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::BoolVariable* isStuck = nullptr;
    // The focused screen state is one in which the arrows may show (the
    // gameplay screen); unset counts as yes.
    std::function<bool()> isInActiveState;
    framework::SimpleEvent* onCheckHintBuyUi = nullptr;
    // Raised when a hint is given (and paid for).
    framework::SimpleEvent* onHintPress = nullptr;
    framework::SimpleEvent* onBottleDeselected = nullptr;
    framework::SimpleEvent* onBottleInversionStarted = nullptr;
    framework::SimpleEvent* onBottleInversionEnded = nullptr;
    framework::SimpleEvent* onEndedSolving = nullptr;
    framework::BottleSelectedEvent* onBottleSelected = nullptr;
    framework::SimpleEvent* onBottleInverted = nullptr;
    framework::UndoLastCommandEvent* onUndoLastCommand = nullptr;
    framework::SimpleEvent* onExtraBottleAdded = nullptr;
    framework::BuyResourceEvent* onBuyResource = nullptr;
    economy::Resource_SoftCurrency* hintsOwned = nullptr;
    // The undo button's centre in world space (the up arrow's undo target).
    std::function<engine::Vec3()> undoButtonPosition;
    engine::Handle<BottleManager> bottleManager;
    LevelManager* levelManager = nullptr;
    engine::Handle<BottleSelector> bottleSelector;
    engine::Handle<LevelSolverComponent> levelSolver;
    engine::Handle<HintToggler> hintToggler;

    // The hint button's action.
    void ShowHint();
    // The hint shown is the undo hint: the next undo is free.
    bool IsUndoHint() const { return isUndoHint_; }
    const std::optional<Move>& NextMove() const { return nextMove_; }
    bool ShowingHint() const { return showingHint_; }

    void InitializeHint();
    void ToggleHintFalse();
    void ToggleHintIsGameOn();
    void ToggleHint(bool isOn);
    void CheckHideDownArrow(BottleController* bottleController);
    void CheckShowDownArrow();
    void SetSolvingStatus();
    void ResetHint();
    void ShowNextMoveHint();
    void ShowUndoButton();
    void ToggleDownArrow(bool isOn);
    void ToggleUpArrow(bool isOn);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForSolution();
    void ShowNextMove(engine::SpriteRenderer* arrow, engine::SceneObject* objectToPointAt,
                      ArrowPositioning positioning, bool enabled);
    void MoveArrow(engine::SpriteRenderer* arrow, bool enabled);
    engine::TweenHandle& TweenOf(const engine::SpriteRenderer* arrow);
    LevelSolver* Solver() const { return levelSolver ? levelSolver->Solver() : nullptr; }
    int PlayingLevel() const { return playingLevel ? playingLevel->Value() : 0; }
    static bool Flag(const framework::BoolVariable* v) { return v && v->Value(); }
    SelectionAlgorithm* Selection() const { return bottleSelector ? bottleSelector->CurrentSelectionAlgorithm() : nullptr; }
    void Subscribe(bool on);

    bool isUndoHint_ = false;
    std::optional<Move> nextMove_;
    bool showingHint_ = false;
    int shownHintLevel_ = 0;
    bool isTimeLimitReached_ = false;
    bool loadingShown_ = false;
    std::vector<Move> currentAvailableMoves_;
    engine::TweenHandle tweenDown_, tweenUp_;
    engine::RoutineHandle waitRoutine_;
};

}  // namespace gameplay
