#pragma once
// The clock of the simulated leaderboard's timed events. Once a frame it
// starts an event when none runs (duration from `_eventDuration`, start time
// now, event number + 1), measures the running event's age on the local clock
// and, once its whole days reach the duration, ends it: unless the win screen
// is playing (then it retries next frame), the player's final position and
// its prize (none beyond the prize table) are recorded, the list is rebuilt
// and `_refreshLeaderboardUI` is raised. The next event starts at the check of
// the following frame.
//
// A duration of 0 days or less counts as 1 day (logged once): taken as
// written it would end, rebuild and save the board every frame.
//
// The clock is injectable (`clock`, engine::DateTime::Now by default). A clock
// set back keeps an event running longer; one set forward ends it early.
// Main thread only.

#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/io/DateTime.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/DateTimeVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "leaderboards/simulated/PrizeVariable.h"

namespace leaderboards {

class FakeLeaderboardCaching;
class FakeLeaderboardPrizeController;

class FakeLeaderboardTimer : public framework::ZamrockSystem {
    VIALMIX_TYPE(FakeLeaderboardTimer, framework::ZamrockSystem)
public:
    static constexpr const char* kShortDurationMessage =
        "Simulated leaderboard: an event duration of 0 days or less counts as 1 day";

    FakeLeaderboardTimer() = default;
    ~FakeLeaderboardTimer() override;

    // Data: the base's fields, "_eventDuration", "_currentEventDuration",
    // "_startTime", "_prizesToAward", "_eventStarted", "_isPlayingWinScreen",
    // "_leaderboardRank", "_eventId", "_refreshLeaderboardUI",
    // "_leaderboardCaching", "_leaderboardPrizeController".
    void Fields(engine::FieldVisitor& v) override;

    // Starts the per-frame check (its first pass runs at once) and reports ready.
    void Initialize() override;
    void Reset() override;

    // One pass of the check (what the routine runs every frame).
    void Check();
    // The running event's duration less its age at the last check, in ticks
    // (negative once overdue).
    std::int64_t GetRemainingTime() const;
    // The age of the running event at the last check, in ticks.
    std::int64_t ElapsedTime() const { return state_.elapsedTicks; }
    // The duration of the running event in days, as it counts.
    int CurrentDurationDays() const;
    void SetPrize(int rank);

    std::function<engine::DateTime()> clock = [] { return engine::DateTime::Now(); };

    framework::IntVariable_Configurable* eventDuration = nullptr;
    framework::IntVariable* currentEventDuration = nullptr;
    framework::DateTimeVariable* startTime = nullptr;
    PrizeVariable* prizesToAward = nullptr;
    framework::BoolVariable* eventStarted = nullptr;
    framework::BoolVariable* isPlayingWinScreen = nullptr;
    framework::IntVariable* leaderboardRank = nullptr;
    framework::IntVariable* eventId = nullptr;
    framework::SimpleEvent* refreshLeaderboardUI = nullptr;
    FakeLeaderboardCaching* leaderboardCaching = nullptr;
    FakeLeaderboardPrizeController* leaderboardPrizeController = nullptr;

private:
    engine::Routine CheckLoop();
    void EndEvent();

    struct State {
        engine::RoutineHandle loop;
        std::int64_t elapsedTicks = 0;
        bool shortDurationLogged = false;
    } state_;
};

}  // namespace leaderboards
