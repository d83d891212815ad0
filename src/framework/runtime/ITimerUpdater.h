#pragma once
// Something the time updater ticks about once a second.

namespace framework {

class ITimerUpdater {
public:
    virtual ~ITimerUpdater() = default;
    virtual void Update() = 0;
};

}  // namespace framework
