/*
 * Runs a restartable idle countdown that ends in a single attempt to point the tutorial arrow.
 * Subscribed events lead to ResetTheResetDuration, which cancels whatever is pending and calls
 * Reset. On an eligible level Reset starts ResetRoutine, which waits out a running pour and then
 * schedules SuggestMove. isSuggestingMove_ is set while that countdown runs and makes Reset refuse
 * a second one. After an attempt, whether or not an arrow was shown, nothing here schedules
 * another until the next event.
 */
#include "gameplay/hints/ExtendedHint.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(ExtendedHint);

namespace {
// Used only by address: each constant gives one subscription its own tag, so the equal values do
// not matter.
constexpr char kGdpr = 0, kInvEnded = 0, kTransfers = 0, kUndo = 0, kPositions = 0, kClick = 0, kGameOn = 0,
               kInvStarted = 0;

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

void ExtendedHint::OnEnable() { Subscribe(true); }

void ExtendedHint::OnDisable() {
    Subscribe(false);
    auto& scheduler = engine::RoutineScheduler::Main();
    scheduler.Stop(resetRoutine_);
    scheduler.Stop(suggestMoveRoutine_);
    isSuggestingMove_ = false;
}

void ExtendedHint::Subscribe(bool on) {
    using L = framework::Listener<>;
    // Generic because both events and bool variables are passed in. Removal passes an empty
    // function, so the target and tag must be the same pair that was used to subscribe.
    auto simple = [&](auto* source, const char* tag, std::function<void()> fn) {
        if (!source) return;
        if (on)
            source->Subscribe(L::ForTarget(this, tag, std::move(fn)));
        else
            source->Unsubscribe(L::ForTarget(this, tag, [] {}));
    };
    simple(isGDPRVerified, &kGdpr, [this] { ResetTheResetDuration(); });
    simple(onBottleInversionEnded, &kInvEnded, [this] { ResetTheResetDuration(); });
    simple(onAllTransfersCompleted, &kTransfers, [this] { ResetTheResetDuration(); });
    simple(onLastCommandUndo, &kUndo, [this] { ResetTheResetDuration(); });
    simple(isGameOn, &kGameOn, [this] { PauseToggler(); });
    simple(onBottleInversionStarted, &kInvStarted, [this] { HideTutorial(); });
    if (bottleDisplay) {
        if (on)
            bottleDisplay->OnBottlesPositionInitialized += L::ForTarget(this, &kPositions, [this] { ResetTheResetDuration(); });
        else
            bottleDisplay->OnBottlesPositionInitialized -= L::ForTarget(this, &kPositions, [] {});
    }
    using LC = framework::Listener<BottleController* const&>;
    if (onBottleClicked) {
        if (on)
            onBottleClicked->Subscribe(LC::ForTarget(this, &kClick, [this](BottleController* const&) { ResetTheResetDuration(); }));
        else
            onBottleClicked->Unsubscribe(LC::ForTarget(this, &kClick, [](BottleController* const&) {}));
    }
}

void ExtendedHint::ResetTheResetDuration() {
    auto& scheduler = engine::RoutineScheduler::Main();
    scheduler.Stop(resetRoutine_);
    scheduler.Stop(suggestMoveRoutine_);
    // Cleared before Reset, which would otherwise return early and leave no countdown running.
    isSuggestingMove_ = false;
    if (tutorialManager) tutorialManager->HideArrow();
    Reset();
}

// Hiding does not stop a countdown already under way; SuggestMove reads the same flags again when
// it fires.
void ExtendedHint::PauseToggler() {
    if (!Flag(isGameOn) || Flag(isInversionSelected)) {
        if (tutorialManager) tutorialManager->HideArrow();
        return;
    }
    ResetTheResetDuration();
}

void ExtendedHint::HideTutorial() {
    if (tutorialManager) tutorialManager->HideArrow();
}

void ExtendedHint::Reset() {
    if (!levelManager || !levelManager->CurrentState) return;
    const GameStateData* state = levelManager->CurrentState->Peek();
    const int level = state ? state->CurrentLevel : 0;
    // With the default lists, levels 1 and 2 always qualify, level 3 needs the extendedHint flag,
    // and level 0, used when there is no state, does not qualify.
    if (!Contains(defaultLevels, level) && !(Contains(extraLevels, level) && Flag(extendedHint))) return;
    if (isSuggestingMove_) return;
    resetRoutine_ = engine::RoutineScheduler::Main().Start(ResetRoutine(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine ExtendedHint::ResetRoutine() {
    isSuggestingMove_ = true;
    if (tutorialManager) tutorialManager->HideArrow();
    framework::BoolVariable* transferring = isBottleTransferring;
    // The delay is started after this wait, so triggerDuration counts from the end of a pour and
    // not from the tap that began it.
    auto idle = engine::WaitUntil([transferring] { return !(transferring && transferring->Value()); });
    co_await idle;
    engine::Handle<ExtendedHint> self(this);
    suggestMoveRoutine_ = engine::RoutineScheduler::Main().CallDelayed(triggerDuration, [self] {
        if (self) self->SuggestMove();
    });
}

void ExtendedHint::SuggestMove() {
    // Cleared ahead of the early returns, so an attempt that shows nothing still lets Reset start
    // a new countdown.
    isSuggestingMove_ = false;
    if (!Flag(isGameOn) || Flag(isBottleTransferring) || Flag(isInversionSelected) || !Flag(isGDPRVerified)) return;
    LevelSolver* solver = levelSolver ? levelSolver->Solver() : nullptr;
    if (!solver || !bottleManager || !tutorialManager) return;
    const int selected = bottleManager->GetSelectedBottleIndex();
    const std::optional<Move> move = solver->SolveIdleHint(selected, solveBudget);
    if (!move) return;
    // A lifted bottle is only useful if the move pours from it. For a move from 2 to 5: nothing
    // lifted (-1) points at 2, bottle 2 lifted points at 5, and bottle 4 lifted shows nothing.
    if (selected >= 0 && move->Bottle1 != selected) return;
    const auto& pool = bottleManager->BottleControllers();
    const int target = selected < 0 ? move->Bottle1 : move->Bottle2;
    if (target < 0 || target >= static_cast<int>(pool.size())) return;
    tutorialManager->ShowGenericArrow(pool[static_cast<size_t>(target)], ArrowPositioning::FromTop);
}

}  // namespace gameplay
