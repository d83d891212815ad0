/*
 * Subtracts paused time from the engine's real time: a pause notice stores its start, and the next
 * resume adds the span to a running total. Until that resume, an open pause still counts as
 * elapsed time.
 */
#include "services/backend/ClientTimeTracker.h"

#include "engine/core/Engine.h"
#include "services/backend/PersistentInstance.h"

namespace services {

VIALMIX_REGISTER_TYPE(ClientTimeTracker);

namespace {
float RealTime() { return static_cast<float>(engine::Engine::Current().GetTime().realtimeSinceStartup); }
}  // namespace

ClientTimeTracker* ClientTimeTracker::Instance() { return detail::FindOrMakeInstance<ClientTimeTracker>(OBJECT_NAME); }

void ClientTimeTracker::Awake() {
    Base::Awake();
    engine::Handle<ClientTimeTracker> self(this);
    pauseSubscription_ = engine::Engine::Current().App().pause.Add([self](bool paused) {
        if (auto* me = self.Get()) me->OnApplicationPause(paused);
    });
}

void ClientTimeTracker::OnDestroy() {
    engine::Engine::Current().App().pause.Remove(pauseSubscription_);
    Base::OnDestroy();
}

float ClientTimeTracker::GetTimeElapsedInGame() const { return RealTime() - totalTimeSpentInPause_; }

void ClientTimeTracker::OnApplicationPause(bool paused) {
    if (paused) {
        lastPauseRealTime_ = RealTime();
        pauseOpen_ = true;
    } else {
        UpdatePauseElapedTime();
    }
}

void ClientTimeTracker::UpdatePauseElapedTime() {
    if (!pauseOpen_) return;
    // Clearing the flag makes a second close harmless until the next pause. Paused at 10 and
    // resumed at 25, the span is 15, so at 40 the clock reads 25.
    pauseOpen_ = false;
    lastPauseElapsedTime_ = RealTime() - lastPauseRealTime_;
    totalTimeSpentInPause_ += lastPauseElapsedTime_;
}

}  // namespace services
