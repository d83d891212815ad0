/*
 * Decides after a level ends whether the board has an old and a new entry to animate between.
 * BeginSetPointsProcess clears the result flags and asks for fresh list data, PointsRoutine waits
 * for that data or a deadline, and RunExchange passes through the OnOldEntry, OnPointsSent and
 * OnNewEntry handlers. A handler that gets a bad answer throws, which ends the chain.
 * responseProcessed_ says the attempt is over, however it went; canPlayLeaderboard_ says both
 * entries were stored.
 */
#include "leaderboards/simulated/LeaderboardController.h"

#include <exception>

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Log.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardData.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "services/backend/ResponseStatusCodes.h"
#include "services/cloudsave/AuthSystem.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(LeaderboardController);

namespace {
// The two leaderboardState values that end the wait in PointsRoutine; with another value it keeps
// waiting until the deadline.
constexpr int kPlayers = 0;
constexpr int kError = 2;
constexpr std::int32_t kOk = 200;

framework::Listener<> Bound(LeaderboardController* c, void (LeaderboardController::*op)()) {
    return framework::Listener<>::Bind(c, op);
}
}  // namespace

LeaderboardController::~LeaderboardController() = default;

// The strings are separate from the member names, so renaming a member does not change the name
// the visitor sees.
void LeaderboardController::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_levelManager", levelManager);
    v.Field("_currentGameState", currentGameState);
    v.Field("_leaderboardSystem", leaderboardSystem);
    v.Field("_authSystem", authSystem);
    v.Field("_leaderboardData", leaderboardData);
    v.Field("_refreshLeaderboardUI", refreshLeaderboardUI);
    v.Field("_onActivateLeaderboardAnimator", onActivateLeaderboardAnimator);
    v.Field("_onLeaderboardAnimationEnd", onLeaderboardAnimationEnd);
    v.Field("_leaderboardState", leaderboardState);
    v.Field("_isFakeLeaderboard", isFakeLeaderboard);
}

void LeaderboardController::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // The subscribed objects are remembered because the public pointers can be reassigned while
    // enabled; Disable must unsubscribe from the ones used here. The enabled_ guard keeps a second
    // call from subscribing twice.
    subscribedManager_ = levelManager;
    subscribedEnd_ = onLeaderboardAnimationEnd;
    if (levelManager) levelManager->OnLevelEnded += Bound(this, &LeaderboardController::BeginSetPointsProcess);
    if (onLeaderboardAnimationEnd) onLeaderboardAnimationEnd->Subscribe(Bound(this, &LeaderboardController::ClearData));
}

void LeaderboardController::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    if (subscribedManager_) subscribedManager_->OnLevelEnded -= Bound(this, &LeaderboardController::BeginSetPointsProcess);
    if (subscribedEnd_) subscribedEnd_->Unsubscribe(Bound(this, &LeaderboardController::ClearData));
}

int LeaderboardController::CountFilledBottles(const gameplay::Grid& grid) {
    int count = 0;
    // The separate empty test keeps an empty bottle out of the count whatever IsBottleFilled
    // answers for it.
    for (int b = 0; b < static_cast<int>(grid.size()); ++b)
        if (!gameplay::SolverHelper::IsEmptyBottle(b, grid) && gameplay::SolverHelper::IsBottleFilled(b, grid)) ++count;
    return count;
}

void LeaderboardController::SetEntriesForTest(LeaderboardUserEntry oldEntry, LeaderboardUserEntry newEntry) {
    oldUserEntry_ = std::move(oldEntry);
    newUserEntry_ = std::move(newEntry);
    // Leaves the same flags as an exchange that reached the end of OnNewEntry.
    responseProcessed_ = canPlayLeaderboard_ = true;
}

void LeaderboardController::BeginSetPointsProcess() {
    if (isFakeLeaderboard && isFakeLeaderboard->Value()) return;
    // Reset before anything else, so the previous level's result cannot be taken for this one.
    responseProcessed_ = false;
    canPlayLeaderboard_ = false;
    if (!levelManager || levelManager->CurrentState != currentGameState) {
        // Nothing will be requested in this game state, so the attempt is marked as over while
        // canPlayLeaderboard_ stays false.
        responseProcessed_ = true;
        return;
    }
    if (onActivateLeaderboardAnimator) onActivateLeaderboardAnimator->Invoke();
    // One deadline for the whole wait: the forced read and the screen's state.
    auto timedOut = std::make_shared<bool>(false);
    // Each run has its own shared flag, so a timer left over from an earlier level end cannot cut
    // this wait short.
    engine::RoutineScheduler::Main().CallDelayed(kStateTimeout, [timedOut] { *timedOut = true; }, true);
    // Starts as true so that the path without a forced read waits on the screen's state alone.
    auto updated = std::make_shared<bool>(true);
    LeaderboardCaching* cache = leaderboardData ? leaderboardData->CachingSystem() : nullptr;
    // Before a first complete exchange there is no known place to read again.
    if (oldUserEntry_ && cache && cache->GetData(RegionType::World, KeyType::AllTime, std::string())) {
        *updated = false;
        leaderboardData->ForceUpdateData(OldPosition(), [updated](const std::optional<LeaderboardUserEntry>&) {
            *updated = true;
        });
    } else if (refreshLeaderboardUI) {
        refreshLeaderboardUI->Invoke();
    }
    engine::RoutineScheduler& scheduler = engine::RoutineScheduler::Main();
    // A run still waiting from an earlier level end is stopped, so two runs cannot both reach
    // RunExchange.
    scheduler.Stop(routine_);
    routine_ = scheduler.Start(PointsRoutine(updated, timedOut));
}

engine::Routine LeaderboardController::PointsRoutine(std::shared_ptr<bool> updated, std::shared_ptr<bool> timedOut) {
    framework::IntVariable* state = leaderboardState;
    auto settled = engine::WaitUntil([updated, timedOut, state] {
        // The deadline is tested first so that it wins over a read that never answers. A missing
        // state variable counts as an error and ends the wait as soon as the read is done.
        if (*timedOut) return true;
        if (!*updated) return false;
        const int s = state ? state->Value() : kError;
        return s == kPlayers || s == kError;
    });
    co_await settled;
    const int s = state ? state->Value() : kError;
    // The wait may have ended by timeout, so both conditions are checked again. A state of Players
    // with the forced read still open is rejected, since the list could predate that read.
    if (s != kPlayers || !*updated) {
        responseProcessed_ = true;
        co_return;
    }
    RunExchange();
}

void LeaderboardController::RunExchange() {
    try {
        // Reading the player's entry has no request yet: it answers as a failed read.
        OnOldEntry(EntryAnswer(static_cast<std::int32_t>(services::ResponseStatusCodes::ErrorParsing), std::nullopt));
    } catch (const std::exception& e) {
        framework::Log::Error(e.what());
    }
    // Reached after a caught failure as well as after success, so whoever polls this flag is
    // released; canPlayLeaderboard_ tells the two apart.
    responseProcessed_ = true;
}

void LeaderboardController::OnOldEntry(const EntryAnswer& answer) {
    if (answer.ResponseCode() != kOk || !answer.Data()) throw FAILED_TO_GET_DATA_EXCEPTION;
    // Kept even if a later step fails, and its presence lets the next BeginSetPointsProcess choose
    // the forced read.
    oldUserEntry_ = *answer.Data();
    OnPointsSent(LeaderboardResponse<bool>(kOk, true));
}

void LeaderboardController::OnPointsSent(const LeaderboardResponse<bool>& answer) {
    if (answer.ResponseCode() != kOk) throw FAILED_TO_GET_DATA_EXCEPTION;
    OnNewEntry(EntryAnswer(static_cast<std::int32_t>(services::ResponseStatusCodes::ErrorParsing), std::nullopt));
}

void LeaderboardController::OnNewEntry(const EntryAnswer& answer) {
    // An OK code without data counts as a failure too. The flags are set only after the entry is
    // stored, so canPlayLeaderboard_ is not raised with an entry missing.
    if (answer.ResponseCode() != kOk || !answer.Data()) throw FAILED_TO_GET_DATA_EXCEPTION;
    newUserEntry_ = *answer.Data();
    responseProcessed_ = true;
    canPlayLeaderboard_ = true;
}

}  // namespace leaderboards
