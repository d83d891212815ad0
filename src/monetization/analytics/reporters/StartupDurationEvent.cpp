/*
 * Measures startup by taking the paused time off the backend's real-time clock when the
 * initialization event fires. Pause notices reach OnApplicationPause, which sums the pauses that
 * have ended, and OnAllMainSystemsInitialized reads that sum. A pause from 3.0 to 5.5 and
 * initialization at 10.0 give 7.5, sent as 8.
 */
#include "monetization/analytics/reporters/StartupDurationEvent.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(StartupDurationEvent);

namespace {
double RealTime() { return engine::Engine::Current().GetBackend().RealTimeSinceStartup(); }
}  // namespace

void StartupDurationEvent::Awake() {
    // The callback holds a handle, so a notice arriving after this component is gone does nothing.
    engine::Handle<StartupDurationEvent> self(this);
    pauseSubscription_ = engine::Engine::Current().App().pause.Add([self](bool paused) {
        if (auto* me = self.Get()) me->OnApplicationPause(paused);
    });
    subscribed_ = onAllMainSystemsInitialized;
    if (subscribed_)
        subscribed_->Subscribe(
            framework::Listener<>::Bind(this, &StartupDurationEvent::OnAllMainSystemsInitialized));
}

void StartupDurationEvent::OnDestroy() {
    engine::Engine::Current().App().pause.Remove(pauseSubscription_);
    if (subscribed_)
        subscribed_->Unsubscribe(
            framework::Listener<>::Bind(this, &StartupDurationEvent::OnAllMainSystemsInitialized));
    subscribed_ = nullptr;
}

// A resume adds time only after a recorded pause, so an initial "not paused" notice leaves the sum
// at zero.
void StartupDurationEvent::OnApplicationPause(bool paused) {
    const double now = RealTime();
    if (paused)
        pauseStartTime_ = now;
    else if (isPaused_)
        pauseTime_ += now - pauseStartTime_;
    isPaused_ = paused;
}

long long StartupDurationEvent::RoundedSeconds(double seconds) {
    // std::nearbyint in the default rounding mode rounds halves to even.
    return static_cast<long long>(std::nearbyint(seconds));
}

void StartupDurationEvent::OnAllMainSystemsInitialized() {
    ReportValues::Send("startup_time", {{"seconds", RoundedSeconds(RealTime() - pauseTime_)}});
}

}  // namespace monetization
