#pragma once
// A countdown that survives restarts: its record holds the start and end
// time stamps, read against the time updater's clock of the record's kind.
//
// Contract:
// - Start(): when already expired, logs the error "Timer expired. Value: "
//   followed by its last text and does nothing more; otherwise resets the
//   record to the default's time stamps, subscribes to the time updater and
//   raises OnStart.
// - Each tick sets RemainingTime = end - now (never below 0), raises
//   OnDisplayValueChanged, raises OnAboutToEnd once per run when at most
//   _onTimeAboutToEndLimit seconds are left, and at 0 raises the display
//   callback again and stops (OnStop).
// - Pause()/Unpause() take a running timer off the tick list and back
//   (OnPause(true/false)); on a timer that is not running they do nothing.
// Main thread only.

#include <cstdint>

#include "engine/io/DateTime.h"
#include "framework/events/Action.h"
#include "framework/runtime/TimerData.h"
#include "framework/runtime/TimerVariableBase.h"

namespace framework {

class TimerVariable : public TimerVariableBase<TimerData> {
    using Base = TimerVariableBase<TimerData>;
    VIALMIX_TYPE(TimerVariable, Base)
public:
    TimerVariable() = default;

    void Fields(engine::FieldVisitor& v) override;

    std::string DisplayValue() const override;
    void Start() override;
    void Stop() override;
    void Update() override;

    bool Started();
    bool Expired();
    void Pause();
    void Unpause();
    void Reset();
    void InitRemainingTime();
    std::int64_t GetTimestamp(engine::DateTimeKind kind);

    std::int64_t onTimeAboutToEndLimit = 0;
    Action<> OnStart;
    Action<bool> OnPause;
    Action<> OnAboutToEnd;
    Action<> OnStop;

    bool IsPaused() const { return isPaused_; }

private:
    // The record, made from the default when none is held yet.
    TimerData& Data();
    std::int64_t Now();
    bool isPaused_ = false;
    bool onAboutToEndTriggered_ = false;
};

}  // namespace framework
