#pragma once
// A persistent record variable that the time updater ticks while it runs.
// Start subscribes it to TimeUpdater::Instance(), Stop unsubscribes it.

#include "framework/runtime/ITimerUpdater.h"
#include "framework/runtime/TimeUpdater.h"
#include "framework/variables/RecordVariable.h"

namespace framework {

template <class T>
class TimerVariableBase : public RecordVariable<T>, public ITimerUpdater {
    using Base = RecordVariable<T>;
    VIALMIX_TYPE(TimerVariableBase, Base)
public:
    ~TimerVariableBase() override {
        if (TimeUpdater* updater = TimeUpdater::Existing()) updater->Unsubscribe(this);
    }

    virtual void Start() {
        TimeUpdater::Instance()->Subscribe(this);
        isRunning_ = true;
    }
    virtual void Stop() {
        if (TimeUpdater* updater = TimeUpdater::Existing()) updater->Unsubscribe(this);
        isRunning_ = false;
    }
    void Update() override = 0;

    bool IsRunning() const { return isRunning_; }

protected:
    TimerVariableBase() = default;

private:
    bool isRunning_ = false;
};

}  // namespace framework
