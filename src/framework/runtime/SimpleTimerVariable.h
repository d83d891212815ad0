#pragma once
// A countdown from a number of seconds on the real-time clock since the
// process started (it does not survive a restart), with a ready display text:
// "hh:mm:ss" below a day, "1 day", "N days". Its own stored long value is not
// used by the countdown.
//
// Contract: StartWithInitialTime updates at once, then once a second until
// the time left drops below 0, when the finish callback runs once and the
// countdown stops (a start with no time left finishes at once, once).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/variables/CustomSerializer_Long.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

namespace framework {

class SimpleTimerVariable : public ReactiveVariable_CustomSerialized<long long, CustomSerializer_Long> {
    using Base = ReactiveVariable_CustomSerialized<long long, CustomSerializer_Long>;
    VIALMIX_TYPE(SimpleTimerVariable, Base)
public:
    SimpleTimerVariable() = default;
    ~SimpleTimerVariable() override;

    virtual void StartWithInitialTime(std::int64_t remainingTime, std::function<void()> onTimerFinishCallback);
    virtual void StopTimer();
    virtual void UpdateTimer();
    std::string DisplayValue() const override { return displayValue_; }
    bool IsCounting() const;

private:
    std::int64_t remainingTime_ = 0;
    std::int64_t startTimerValue_ = 0;
    std::string displayValue_;
    engine::RoutineHandle routineHandle_;
    std::function<void()> onTimerFinishCallback_;
    bool finished_ = false;
};

}  // namespace framework
