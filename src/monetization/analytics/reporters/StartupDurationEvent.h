#pragma once
// Reports how long the game took to start: "startup_time" with "seconds" =
// real time since the app started minus the time it spent paused (sent to
// the background) meanwhile, rounded to the nearest whole second, halves to
// even. Sent when every main initializer has completed.
//
// Scene data: onAllMainSystemsInitialized. It follows the pause notices from
// its wake and stops at its destruction.

#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"

namespace monetization {

class StartupDurationEvent : public engine::Component {
    VIALMIX_TYPE(StartupDurationEvent, engine::Component)
public:
    framework::SimpleEvent* onAllMainSystemsInitialized = nullptr;

    void OnApplicationPause(bool paused);
    void OnAllMainSystemsInitialized();
    // Whole seconds, halves to even (2.5 is 2, 3.5 is 4).
    static long long RoundedSeconds(double seconds);
    // The seconds paused so far.
    double PauseTime() const { return pauseTime_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isPaused_ = false;
    double pauseTime_ = 0.0;
    double pauseStartTime_ = 0.0;
    int pauseSubscription_ = 0;
    framework::SimpleEvent* subscribed_ = nullptr;
};

}  // namespace monetization
