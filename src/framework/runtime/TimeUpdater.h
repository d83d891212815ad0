#pragma once
// Ticks every subscribed timer about once a second and gives the time stamps
// timers count with.
//
// Contract:
// - One instance: Instance() gives the known one, else the first found in the
//   loaded scenes, else makes a scene object "Time Updater" kept across scene
//   loads. A second one logs "Destroying this instance of TimeUpdater because
//   I found another one." when it wakes and destroys its own object.
// - The tick routine runs on the routine scheduler's slow-update segment
//   exactly while at least one timer is subscribed: the first tick comes about
//   one second after the first subscription, then one a second. Timers are
//   ticked by index with the list's current length tested before each call,
//   so a timer that unsubscribes during its tick makes the next one wait for
//   the following tick.
// - Time stamps come from the cloud time service named by the asset
//   "TimeUpdaterConfig"; without one, from the device clock.
// Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/DateTime.h"
#include "engine/core/Routine.h"
#include "framework/runtime/ITimerUpdater.h"
#include "framework/runtime/TimeUpdaterConfig.h"

namespace framework {

class TimeUpdater : public engine::Component {
    VIALMIX_TYPE(TimeUpdater, engine::Component)
public:
    static constexpr std::string_view OBJECT_NAME = "Time Updater";

    static TimeUpdater* Instance();
    // The known instance without looking or making one; null when none.
    static TimeUpdater* Existing();
    TimeUpdaterConfig* Config();

    // Seconds since 1970 in the clock of `kind`: local for Local, universal
    // for every other kind.
    std::int64_t GetTimestamp(engine::DateTimeKind kind);

    void Subscribe(ITimerUpdater* timer);
    void Unsubscribe(ITimerUpdater* timer);
    bool IsSubscribed(const ITimerUpdater* timer) const;
    bool IsTicking() const;

    // Forgets the known instance (tests start clean).
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine TickRoutine();
    std::vector<ITimerUpdater*> timers_;
    engine::RoutineHandle updateRoutine_;
    engine::Handle<TimeUpdaterConfig> config_;
};

}  // namespace framework
