/*
 * Runs the simulated events from one routine that calls Check once a frame. The event itself lives
 * in shared variables (started flag, start time, duration, event number), while state_ keeps just
 * the routine handle, the age last measured and a logged flag. Check opens and measures the event,
 * and EndEvent closes it and passes the rank and prize on through SetPrize.
 */
#include "leaderboards/simulated/FakeLeaderboardTimer.h"

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardPrizeController.h"

namespace leaderboards {

// The loop is started with the dispatcher's handle, not this object's, so it has to be stopped
// here, or it would go on calling Check on a destroyed object.
FakeLeaderboardTimer::~FakeLeaderboardTimer() { engine::RoutineScheduler::Main().Stop(state_.loop); }

void FakeLeaderboardTimer::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_eventDuration", eventDuration);
    v.Field("_currentEventDuration", currentEventDuration);
    v.Field("_startTime", startTime);
    v.Field("_prizesToAward", prizesToAward);
    v.Field("_eventStarted", eventStarted);
    v.Field("_isPlayingWinScreen", isPlayingWinScreen);
    v.Field("_leaderboardRank", leaderboardRank);
    v.Field("_eventId", eventId);
    v.Field("_refreshLeaderboardUI", refreshLeaderboardUI);
    v.Field("_leaderboardCaching", leaderboardCaching);
    v.Field("_leaderboardPrizeController", leaderboardPrizeController);
}

void FakeLeaderboardTimer::Initialize() {
    ZamrockSystem::Initialize();
    auto& scheduler = engine::RoutineScheduler::Main();
    // Stopping the earlier loop first keeps a second Initialize from leaving two loops running.
    scheduler.Stop(state_.loop);
    state_.loop = scheduler.Start(CheckLoop(), {}, engine::Handle<engine::Object>(framework::Dispatcher::Instance()));
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void FakeLeaderboardTimer::Reset() {
    ZamrockSystem::Reset();
    engine::RoutineScheduler::Main().Stop(state_.loop);
    state_ = {};
}

engine::Routine FakeLeaderboardTimer::CheckLoop() {
    for (;;) {
        Check();
        co_await engine::NextFrame();
    }
}

int FakeLeaderboardTimer::CurrentDurationDays() const {
    const int days = currentEventDuration ? currentEventDuration->Value() : 1;
    return days > 0 ? days : 1;
}

void FakeLeaderboardTimer::Check() {
    // EndEvent uses eventStarted without a test of its own and relies on this one.
    if (!eventStarted || !startTime || !currentEventDuration) return;
    const engine::DateTime now = clock();
    if (!eventStarted->Value()) {
        // The duration is copied when the event starts, so a later change of eventDuration counts
        // from the next event on.
        currentEventDuration->SetValue(eventDuration ? eventDuration->Value() : 1);
        startTime->SetValue(now);
        eventStarted->SetValue(true);
        if (eventId) eventId->SetValue(eventId->Value() + 1);
    }
    state_.elapsedTicks = now.TicksSince(startTime->Value());
    const int days = currentEventDuration->Value();
    if (days <= 0 && !state_.shortDurationLogged) {
        state_.shortDurationLogged = true;
        framework::Log::Warning(kShortDurationMessage);
    }
    // Whole days count: with a duration of 2, an age of 47 hours divides to 1 and the event goes
    // on, while 48 hours gives 2 and ends it.
    if (state_.elapsedTicks / engine::DateTime::kTicksPerDay >= CurrentDurationDays()) EndEvent();
}

void FakeLeaderboardTimer::EndEvent() {
    // Leaving before the started flag is cleared keeps the overdue event running, so the next
    // Check comes here again.
    if (isPlayingWinScreen && isPlayingWinScreen->Value()) return;
    eventStarted->SetValue(false);
    // The rank has to be read before ResetLeaderboard rebuilds the list it comes from.
    const int rank = leaderboardCaching ? leaderboardCaching->CurrentUserRank() : 0;
    SetPrize(rank);
    if (leaderboardCaching) leaderboardCaching->ResetLeaderboard();
    if (refreshLeaderboardUI) refreshLeaderboardUI->Invoke();
}

void FakeLeaderboardTimer::SetPrize(int rank) {
    if (leaderboardRank) leaderboardRank->SetValue(rank);
    if (!prizesToAward) return;
    const auto prize = leaderboardPrizeController ? leaderboardPrizeController->GetPrizeForRank(rank) : std::nullopt;
    // Without a prize the variable is set to null, which also clears the prize of an earlier
    // event.
    prizesToAward->SetValue(prize ? std::make_shared<FakeLeaderboardPrize>(*prize) : nullptr);
}

std::int64_t FakeLeaderboardTimer::GetRemainingTime() const {
    return static_cast<std::int64_t>(CurrentDurationDays()) * engine::DateTime::kTicksPerDay - state_.elapsedTicks;
}

}  // namespace leaderboards
