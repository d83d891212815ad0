/*
 * Turns a button press into a pair of bouncing arrows and keeps them in step with the board.
 * ShowHint checks the press and starts WaitForSolution, which waits for the solver, takes one hint
 * from the balance and picks a pour or the undo button to point at. Lifting and lowering bottles
 * then swaps the two arrows, while board changes go through ToggleHintFalse, which drops the hint
 * and restarts the search. showingHint_, nextMove_, isUndoHint_ and shownHintLevel_ hold the
 * hint's state; the arrows can be hidden without clearing it, which lets the same hint come back
 * later.
 */
#include "gameplay/hints/HintDisplayer.h"

#include <algorithm>

#include "engine/animation/TweenManager.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/WorldTransform.h"
#include "gameplay/bottle/BottleController.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(HintDisplayer);

namespace {
// Only the addresses matter: each one tags a single subscription of this component.
constexpr char kDeselected = 0, kInvStarted = 0, kInvEnded = 0, kEnded = 0, kSelected = 0, kInverted = 0, kUndo = 0,
               kExtra = 0, kTransferring = 0, kGameOn = 0, kRestart = 0, kInitialized = 0;
}  // namespace

void HintDisplayer::Awake() {
    for (auto* arrow : {arrowDown.Get(), arrowUp.Get()})
        if (arrow) arrow->SetEnabled(false);
}

void HintDisplayer::OnEnable() { Subscribe(true); }
void HintDisplayer::OnDisable() {
    Subscribe(false);
    // The hint is paid for after the waits in WaitForSolution, so stopping the routine during a
    // wait costs the player nothing.
    engine::RoutineScheduler::Main().Stop(waitRoutine_);
}

void HintDisplayer::Subscribe(bool on) {
    using L = framework::Listener<>;
    auto simple = [&](framework::SimpleEvent* e, const char* tag, std::function<void()> fn) {
        // The same target and tag serve both directions, so one call adds or removes the listener
        // depending on `on`.
        if (e) e->SetSubscribed(on, L::ForTarget(this, tag, std::move(fn)));
    };
    simple(onBottleDeselected, &kDeselected, [this] { CheckShowDownArrow(); });
    simple(onBottleInversionStarted, &kInvStarted, [this] { ToggleHintFalse(); });
    simple(onBottleInversionEnded, &kInvEnded, [this] { ToggleHintIsGameOn(); });
    simple(onEndedSolving, &kEnded, [this] { SetSolvingStatus(); });
    simple(onBottleInverted, &kInverted, [this] { ToggleHintFalse(); });
    simple(onExtraBottleAdded, &kExtra, [this] { ToggleHintFalse(); });
    using LC = framework::Listener<gameplay::BottleController* const&>;
    if (onBottleSelected) {
        if (on)
            onBottleSelected->Subscribe(LC::ForTarget(this, &kSelected, [this](BottleController* const& b) { CheckHideDownArrow(b); }));
        else
            onBottleSelected->Unsubscribe(LC::ForTarget(this, &kSelected, [](BottleController* const&) {}));
    }
    if (onUndoLastCommand) {
        if (on)
            onUndoLastCommand->Subscribe(LC::ForTarget(this, &kUndo, [this](BottleController* const&) { ToggleHintFalse(); }));
        else
            onUndoLastCommand->Unsubscribe(LC::ForTarget(this, &kUndo, [](BottleController* const&) {}));
    }
    auto variable = [&](framework::BoolVariable* v, const char* tag, std::function<void()> fn) {
        if (!v) return;
        if (on)
            v->Subscribe(L::ForTarget(this, tag, std::move(fn)));
        else
            v->Unsubscribe(L::ForTarget(this, tag, [] {}));
    };
    // This runs on both changes of the flag: the start of a pour drops the hint, and the end of it
    // restarts the search.
    variable(isTransferring, &kTransferring, [this] { ToggleHintFalse(); });
    variable(isGameOn, &kGameOn, [this] { ToggleHintIsGameOn(); });
    if (levelManager) {
        if (on)
            levelManager->OnGameRestart += L::ForTarget(this, &kRestart, [this] { ToggleHintFalse(); });
        else
            levelManager->OnGameRestart -= L::ForTarget(this, &kRestart, [] {});
    }
    if (bottleManager) {
        if (on)
            bottleManager->OnBottlesInitialized() += L::ForTarget(this, &kInitialized, [this] { InitializeHint(); });
        else
            bottleManager->OnBottlesInitialized() -= L::ForTarget(this, &kInitialized, [] {});
    }
}

void HintDisplayer::ShowHint() {
    LevelSolver* solver = Solver();
    if (!solver) return;
    if (Flag(isStuck)) return;
    // An empty balance, or no balance set, raises the buy event and leaves the current hint state
    // untouched.
    if (!hintsOwned || hintsOwned->Value() <= 0) {
        if (onBuyResource) onBuyResource->Invoke(hintsOwned);
        return;
    }
    if (hintToggler && !hintToggler->IsOn()) return;
    const int level = PlayingLevel();
    const bool noHintLevel = std::find(noHintLevels.begin(), noHintLevels.end(), level) != noHintLevels.end();
    if ((noHintLevel && Flag(isExtendedHint)) || Flag(isTransferring)) return;
    // A second press during the same hint, or while it is still being waited for, returns here and
    // so cannot spend another one.
    if (showingHint_ && shownHintLevel_ == level) return;
    nextMove_.reset();
    isUndoHint_ = false;
    // Set before the wait begins, because WaitForSolution reads it afterwards to learn whether a
    // board change has dropped the request.
    showingHint_ = true;
    if (solver->IsSolving()) solver->SetHintPressed(true);
    shownHintLevel_ = level;
    engine::RoutineScheduler::Main().Stop(waitRoutine_);
    waitRoutine_ = engine::RoutineScheduler::Main().Start(WaitForSolution(), {}, engine::Handle<engine::Object>(this));
}

// Everything that can cancel the hint is checked after the last wait and before the balance
// changes. From the spend onwards the routine does not suspend again, so the choice of move and
// the arrows follow in one go.
engine::Routine HintDisplayer::WaitForSolution() {
    LevelSolver* solver = Solver();
    if (!solver) co_return;
    loadingShown_ = false;
    if (solver->IsSolving()) {
        loadingShown_ = true;
        if (hintToggler) hintToggler->OnHintPressed();
    }
    auto ended = engine::WaitUntil([solver] { return !solver->IsSolving(); });
    co_await ended;
    // Applies only when the loading ring was started; a result that was ready at the press is
    // shown without this pause.
    if (loadingShown_) co_await engine::WaitSeconds(loadingFinishedFasterDuration ? loadingFinishedFasterDuration->Value() : 0.f);
    // The solver may have been restarted during the pause above, so its state is read again.
    if (solver->IsSolving() || !showingHint_) co_return;
    if (PlayingLevel() != shownHintLevel_ || Flag(isTransferring) || !solver->IsPerfectCopyPosition()) {
        ResetHint();
        co_return;
    }
    nextMove_ = solver->GetNextMove();
    // A finished search without a next move means undo is the advice. The time-limit branch below
    // can overrule this, since a search that was cut short has not shown that no solution exists.
    isUndoHint_ = !nextMove_.has_value();
    // A direct set, not a spend with a source: the hint reporter counts it.
    if (hintsOwned) hintsOwned->SetValue(hintsOwned->Value() - 1);
    if (onHintPress) onHintPress->Invoke();
    if (onCheckHintBuyUi) onCheckHintBuyUi->Invoke();
    // Set by SetSolvingStatus when a search ends. The moves are read after ResetGrid, and one of
    // them is drawn at random in place of the solver's answer.
    if (isTimeLimitReached_) {
        solver->ResetGrid();
        currentAvailableMoves_ = solver->GetCurrentGridAvailableMoves().GetDataAsList();
        if (currentAvailableMoves_.empty()) {
            // Nothing to pour (the stuck check normally stops the press first).
            nextMove_.reset();
            isUndoHint_ = true;
            ShowUndoButton();
        } else {
            nextMove_ = currentAvailableMoves_[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(currentAvailableMoves_.size())))];
            isUndoHint_ = false;
            ShowNextMoveHint();
        }
    } else if (isUndoHint_) {
        ShowUndoButton();
    } else {
        ShowNextMoveHint();
    }
    isTimeLimitReached_ = false;
    // Only hides the arrows. The move and showingHint_ stay, so ToggleHintIsGameOn can bring the
    // paid hint back.
    if (isInActiveState && !isInActiveState()) ToggleHint(false);
}

// Places both arrows at once, with the down arrow visible and the up arrow hidden, then corrects
// for a bottle that is already lifted. A lifted source swaps the arrows straight away; another
// lifted bottle is asked to go down, leaving the down arrow over the source.
void HintDisplayer::ShowNextMoveHint() {
    if (!nextMove_ || !bottleManager) return;
    const auto& pool = bottleManager->BottleControllers();
    const int n = static_cast<int>(pool.size());
    // Both indices are checked before either arrow moves, so a move that does not fit the pool
    // never shows half a hint.
    if (nextMove_->Bottle1 < 0 || nextMove_->Bottle1 >= n || nextMove_->Bottle2 < 0 || nextMove_->Bottle2 >= n) return;
    const int selected = bottleManager->GetSelectedBottleIndex();
    ShowNextMove(arrowDown.Get(), pool[static_cast<size_t>(nextMove_->Bottle1)]->Owner(), ArrowPositioning::FromTop, true);
    ShowNextMove(arrowUp.Get(), pool[static_cast<size_t>(nextMove_->Bottle2)]->Owner(), ArrowPositioning::FromTop, false);
    if (selected < 0) return;
    if (selected != nextMove_->Bottle1) {
        if (SelectionAlgorithm* a = Selection()) a->Deselect();
    } else {
        ToggleDownArrow(false);
        ToggleUpArrow(true);
    }
}

void HintDisplayer::ShowNextMove(engine::SpriteRenderer* arrow, engine::SceneObject* objectToPointAt,
                                 ArrowPositioning positioning, bool enabled) {
    if (!arrow || !objectToPointAt) return;
    const engine::Vec3 target = engine::WorldTransform::Position(*objectToPointAt);
    const engine::Vec3 at = positioning == ArrowPositioning::FromTop ? target + arrowPositionOffset : target - arrowPositionOffset;
    arrow->Owner()->SetParent(objectToPointAt);
    // The world position is set after the parent change, so the arrow ends at `at` whatever the
    // new parent's transform is. MoveArrow has to come later still, as it takes the resulting
    // local y as the start of the bounce.
    engine::WorldTransform::SetPosition(*arrow->Owner(), at);
    arrow->SetEnabled(enabled);
    MoveArrow(arrow, enabled);
}

engine::TweenHandle& HintDisplayer::TweenOf(const engine::SpriteRenderer* arrow) {
    // An arrow other than the down arrow gets the up tween.
    return arrow == arrowDown.Get() ? tweenDown_ : tweenUp_;
}

void HintDisplayer::MoveArrow(engine::SpriteRenderer* arrow, bool enabled) {
    if (!arrow) return;
    engine::TweenHandle& tween = TweenOf(arrow);
    // The old bounce must end first, or two tweens would write the same y, one of them around the
    // previous position.
    tween.Kill();
    engine::Handle<engine::SceneObject> object(arrow->Owner());
    const float start = object->transform.y;
    // Runs between the current local y and that value plus arrowMoveDistance.y. With the defaults,
    // a start of 2.4 rises to 2.7 in 0.4 seconds, returns in the next 0.4, and repeats without
    // end. The lambdas hold a handle and test it, because the tween can outlive the arrow's
    // object.
    tween = engine::TweenManager::Main().To(
        [object] { return object ? object->transform.y : 0.f; },
        [object](float y) {
            if (object) object->transform.y = y;
        },
        start + arrowMoveDistance.y, arrowMoveDuration);
    tween.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine).SetTarget(engine::TweenTarget(arrow->Owner()));
    // A hidden arrow's tween is created but paused; ToggleDownArrow or ToggleUpArrow resumes it
    // when the arrow is shown.
    if (!enabled) tween.Pause();
}

void HintDisplayer::ShowUndoButton() {
    engine::SpriteRenderer* arrow = arrowUp.Get();
    if (!arrow) return;
    // The up arrow may still be the child of a bottle from an earlier hint and would move with it,
    // so it is taken back under this component's own object.
    arrow->Owner()->SetParent(Owner());
    const engine::Vec3 button = undoButtonPosition ? undoButtonPosition() : engine::Vec3{};
    engine::WorldTransform::SetPosition(*arrow->Owner(), button + arrowPositionOffsetUndo);
    ToggleDownArrow(false);
    arrow->SetEnabled(true);
    MoveArrow(arrow, true);
}

void HintDisplayer::ToggleDownArrow(bool isOn) {
    if (engine::SpriteRenderer* a = arrowDown.Get()) a->SetEnabled(isOn);
    if (isOn) tweenDown_.Play(); else tweenDown_.Pause();
}

void HintDisplayer::ToggleUpArrow(bool isOn) {
    if (engine::SpriteRenderer* a = arrowUp.Get()) a->SetEnabled(isOn);
    if (isOn) tweenUp_.Play(); else tweenUp_.Pause();
}

void HintDisplayer::CheckHideDownArrow(BottleController* bottleController) {
    // An undo hint has no move, so it passes this test through isUndoHint_ and skips the bottle
    // comparison below. Lifting any bottle, or the null that ToggleHint may pass, then keeps the
    // up arrow on.
    if (!(nextMove_ || isUndoHint_) || !showingHint_) return;
    if (nextMove_ && bottleManager) {
        const auto& pool = bottleManager->BottleControllers();
        const int source = nextMove_->Bottle1;
        // Lifting a bottle other than the source leaves the arrows as they are, so the down arrow
        // keeps marking the right one.
        if (source < 0 || source >= static_cast<int>(pool.size()) || pool[static_cast<size_t>(source)] != bottleController)
            return;
    }
    ToggleDownArrow(false);
    ToggleUpArrow(true);
}

void HintDisplayer::CheckShowDownArrow() {
    // For an undo hint nothing changes here: the up arrow is at the button and must not be swapped
    // for the down arrow.
    if (!nextMove_ || isUndoHint_ || !showingHint_) return;
    ToggleDownArrow(true);
    ToggleUpArrow(false);
}

// Switching off hides the arrows and keeps the hint's state. Switching on works out from the
// lifted bottle which arrow belongs on screen, and shows neither when no hint is held, since both
// checks require showingHint_.
void HintDisplayer::ToggleHint(bool isOn) {
    if (!isOn) {
        ToggleDownArrow(false);
        ToggleUpArrow(false);
        return;
    }
    SelectionAlgorithm* a = Selection();
    BottleController* lifted = a ? a->SelectedBottleController() : nullptr;
    if (lifted || isUndoHint_)
        CheckHideDownArrow(lifted);
    else
        CheckShowDownArrow();
}

void HintDisplayer::ToggleHintIsGameOn() {
    // The level comparison keeps a hint given on one level from reappearing on another.
    ToggleHint(Flag(isGameOn) && showingHint_ && PlayingLevel() == shownHintLevel_);
}

// Clears state only; the arrows stay as they are until a toggle hides them. A WaitForSolution
// still waiting sees showingHint_ false and ends without spending.
void HintDisplayer::ResetHint() {
    nextMove_.reset();
    showingHint_ = false;
    isUndoHint_ = false;
    if (LevelSolver* solver = Solver()) solver->SetHintPressed(false);
}

void HintDisplayer::ToggleHintFalse() {
    ResetHint();
    // ResetHint has just cleared showingHint_, so this call hides both arrows.
    ToggleHint(showingHint_);
    // Mid-pour the board is neither the position before nor the one after
    // (the target has its layers, the source still has them too): the search
    // waits for the pour's end, the next change of the transfer flag.
    if (Flag(isTransferring)) return;
    if (LevelSolver* solver = Solver()) solver->SolveCurrentAsync(true, -1);
}

void HintDisplayer::InitializeHint() {
    // When the bottles are set up again on the hint's own level, the hint is kept and only the
    // search restarts.
    if (shownHintLevel_ != PlayingLevel()) {
        ResetHint();
        // A hint of the level left must not stay over the new level's bottles.
        ToggleHint(false);
    }
    if (LevelSolver* solver = Solver()) solver->SolveCurrentAsync(true, -1);
}

void HintDisplayer::SetSolvingStatus() {
    // Stored because the hint may be requested long after the search ended; WaitForSolution uses
    // it and clears it once a hint is given.
    if (LevelSolver* solver = Solver()) isTimeLimitReached_ = solver->IsTimeLimitReached();
}

}  // namespace gameplay
