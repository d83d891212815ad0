/*
 * Runs a countdown from the absolute time stamps in a saved record. Start rebuilds the record from
 * the default and subscribes to the time updater, whose ticks call Update until the end stamp is
 * reached and Stop unsubscribes. Each reading compares the stamps with the current clock, so time
 * spent unticked still counts.
 */
#include "framework/runtime/TimerVariable.h"

#include <algorithm>

#include "framework/extensions/DateTimeExtensions.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"

namespace framework {

VIALMIX_REGISTER_TYPE(TimerVariable);

void TimerVariable::Fields(engine::FieldVisitor& v) {
    Base::Fields(v);
    // The visitor works on a local copy, which is stored back in case it changed the value.
    std::int64_t limit = onTimeAboutToEndLimit;
    v.Field("_onTimeAboutToEndLimit", limit);
    onTimeAboutToEndLimit = limit;
}

TimerData& TimerVariable::Data() {
    if (!Value()) SetDefaultValue();
    // When the default supplies no record either, a fresh one with zero stamps is stored, so the
    // dereference below has a target.
    if (!Value()) SetValue(std::make_shared<TimerData>());
    return *Value();
}

std::int64_t TimerVariable::GetTimestamp(engine::DateTimeKind kind) { return TimeUpdater::Instance()->GetTimestamp(kind); }

std::int64_t TimerVariable::Now() { return GetTimestamp(static_cast<engine::DateTimeKind>(Data().DateTimeKind)); }

bool TimerVariable::Started() { return Now() >= Data().StartTimestamp; }

bool TimerVariable::Expired() { return Now() >= Data().EndTimestamp; }

std::string TimerVariable::DisplayValue() const {
    // Reads Value() directly, because a const call cannot go through Data(), which may create a
    // record.
    return DateTimeExtensions::FormattedTime(Value() ? Value()->RemainingTime : 0);
}

void TimerVariable::Start() {
    // Tests the record held now, before Reset() replaces it with the default.
    if (Expired()) {
        Log::Error("Timer expired. Value: " + Serialized().value_or(std::string()));
        return;
    }
    // Restarting a running timer therefore raises OnStop before OnStart.
    Stop();
    Reset();
    Base::Start();
    ActionExtensions::Fire(OnStart);
}

void TimerVariable::Pause() {
    if (!IsRunning() || isPaused_) return;
    isPaused_ = true;
    // IsRunning() stays true, so a later Stop() still raises OnStop. The end stamp does not move:
    // 50 seconds left, paused for 20, resumes near 30.
    if (TimeUpdater* updater = TimeUpdater::Existing()) updater->Unsubscribe(this);
    ActionExtensions::Fire(OnPause, true);
}

void TimerVariable::Unpause() {
    if (!IsRunning() || !isPaused_) return;
    isPaused_ = false;
    TimeUpdater::Instance()->Subscribe(this);
    ActionExtensions::Fire(OnPause, false);
}

void TimerVariable::Stop() {
    isPaused_ = false;
    onAboutToEndTriggered_ = false;
    if (IsRunning()) {
        // Unsubscribed and marked as not running before OnStop, so its listeners see a stopped
        // timer.
        Base::Stop();
        ActionExtensions::Fire(OnStop);
    }
}

void TimerVariable::Reset() {
    if (IsRunning()) Stop();
    SetDefaultValue();
    InitRemainingTime();
    isPaused_ = false;
    onAboutToEndTriggered_ = false;
}

void TimerVariable::InitRemainingTime() {
    TimerData& data = Data();
    if (Started()) {
        // With start 100 and end 160, a clock at 130 gives 30 left; at 90 the branch below gives
        // the whole 60.
        data.RemainingTime = std::max<std::int64_t>(0, data.EndTimestamp - Now());
        ActionExtensions::Fire(OnDisplayValueChanged);
    } else {
        data.RemainingTime = data.EndTimestamp - data.StartTimestamp;
    }
}

void TimerVariable::Update() {
    TimerData& data = Data();
    // A tick late past the end shows 0, never a negative time.
    data.RemainingTime = std::max<std::int64_t>(0, data.EndTimestamp - Now());
    ActionExtensions::Fire(OnDisplayValueChanged);
    // With a limit of 10 and end 1000, this first holds at 990; the flag then blocks repeats until
    // Stop() or Reset() clears it.
    if (data.RemainingTime <= onTimeAboutToEndLimit && !onAboutToEndTriggered_) {
        onAboutToEndTriggered_ = true;
        ActionExtensions::Fire(OnAboutToEnd);
    }
    if (data.RemainingTime <= 0) {
        data.RemainingTime = 0;
        ActionExtensions::Fire(OnDisplayValueChanged);
        Stop();
    }
}

}  // namespace framework
