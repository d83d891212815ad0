/*
 * Plays a solution by raising click events from a coroutine, paced by two flags that other events
 * set. A solution event reaches MakeMoves, which stores the list, hands the durations to the
 * animators and starts Play. For each pour Play taps source and target, then waits until the
 * transfer event sets canMove_; after the last pour it waits for the win event's flag. Both events
 * reach the flags through the subscriptions made in OnEnable.
 */
#include "gameplay/solver/MovesMaker.h"

#include "engine/core/RoutineScheduler.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleController.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(MovesMaker);

namespace {
// The addresses of these tags tell the listeners apart, so their equal values do not matter and
// OnDisable can unsubscribe with empty callbacks.
constexpr char kSolvedTag = 0, kTransferTag = 0, kWinTag = 0;
}

void MovesMaker::OnEnable() {
    if (onWinScreenAnimationEnded)
        onWinScreenAnimationEnded->Subscribe(framework::Listener<>::ForTarget(this, &kWinTag, [this] { AllowProceedToNextLevel(); }));
    if (onBottleTransferEnded)
        onBottleTransferEnded->Subscribe(framework::Listener<>::ForTarget(this, &kTransferTag, [this] { AllowMove(); }));
    if (onLevelSolved)
        onLevelSolved->Subscribe(framework::Listener<const std::vector<Move>&>::ForTarget(
            this, &kSolvedTag, [this](const std::vector<Move>& moves) { MakeMoves(moves); }));
}

void MovesMaker::OnDisable() {
    if (onWinScreenAnimationEnded) onWinScreenAnimationEnded->Unsubscribe(framework::Listener<>::ForTarget(this, &kWinTag, [] {}));
    if (onBottleTransferEnded) onBottleTransferEnded->Unsubscribe(framework::Listener<>::ForTarget(this, &kTransferTag, [] {}));
    if (onLevelSolved)
        onLevelSolved->Unsubscribe(
            framework::Listener<const std::vector<Move>&>::ForTarget(this, &kSolvedTag, [](const std::vector<Move>&) {}));
    // With the events unsubscribed, a routine left waiting would no longer get its flag from them,
    // so it is stopped too.
    StopMoves();
}

void MovesMaker::MakeMoves(const std::vector<Move>& moves) {
    // An unset isOnGameplay counts as not in front. A refused call leaves a solution already
    // playing untouched.
    if (!makeMoves || !isOnGameplay || !isOnGameplay()) return;
    moves_ = moves;
    SetAnimationVariables();
    engine::RoutineScheduler::Main().Stop(routine_);
    routine_ = engine::RoutineScheduler::Main().Start(Play(), {}, engine::Handle<engine::Object>(this));
}

void MovesMaker::StopMoves() {
    engine::RoutineScheduler::Main().Stop(routine_);
    routine_ = {};
    moves_.clear();
}

bool MovesMaker::IsPlaying() const { return engine::RoutineScheduler::Main().IsRunning(routine_); }

void MovesMaker::SetAnimationVariables() {
    if (!bottleManager) return;
    for (BottleController* controller : bottleManager->BottleControllers())
        if (auto* animator = controller ? controller->GetComponent<BottleAnimator>() : nullptr)
            animator->SetAnimationVariables(movingDuration, rotationDuration, dropDuration);
}

BottleController* MovesMaker::Controller(int index) const {
    if (!bottleManager || index < 0) return nullptr;
    const auto& controllers = bottleManager->BottleControllers();
    return index < static_cast<int>(controllers.size()) ? controllers[static_cast<size_t>(index)] : nullptr;
}

engine::Routine MovesMaker::Play() {
    if (moves_.empty()) co_return;
    // Cleared once per solution rather than per pour, so a win event that arrives while the last
    // pour is still awaited counts.
    canProceedToNextLevel_ = false;
    // A copy: a new solution replaces moves_ only after stopping this routine.
    const std::vector<Move> moves = moves_;
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        BottleController* from = Controller(move->Bottle1);
        BottleController* to = Controller(move->Bottle2);
        if (!from || !to || !onBottleClick) co_return;
        onBottleClick->Invoke(from);
        onBottleClick->Invoke(to);
        // Cleared after both taps, so the end of an earlier transfer cannot satisfy the wait for
        // this one.
        canMove_ = false;
        auto poured = engine::WaitUntil([this] { return canMove_; });
        co_await poured;
    }
    auto ready = engine::WaitUntil([this] { return canProceedToNextLevel_; });
    co_await ready;
    if (nextLevelButton) nextLevelButton->Press();
}

}  // namespace gameplay
