#pragma once
// A clock of real time that leaves out the spans the application spent
// paused: the request manager measures each exchange with it. One per process,
// on the scene object "ClientTimeTracker" (made on first use, kept across
// scene loads), fed by the application's pause and resume notices.
//
// A resume with no pause notice before it adds nothing, so a stray resume
// cannot count the whole run since start-up as paused.

#include "framework/runtime/Singleton.h"

namespace services {

class ClientTimeTracker : public framework::Singleton<ClientTimeTracker> {
    using Base = framework::Singleton<ClientTimeTracker>;
    VIALMIX_TYPE(ClientTimeTracker, Base)
public:
    using Singleton = framework::Singleton<ClientTimeTracker>;
    static constexpr const char* OBJECT_NAME = "ClientTimeTracker";

    ClientTimeTracker() { dontDestroyOnLoad = true; }

    // Never null: found, or made.
    static ClientTimeTracker* Instance();

    // Seconds of real time since start-up minus every completed pause.
    float GetTimeElapsedInGame() const;
    // Length of the last completed pause.
    float GetLastPausedElapsedTime() const { return lastPauseElapsedTime_; }
    // Closes an open pause now, as a resume notice does.
    void UpdatePauseElapedTime();

    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float lastPauseRealTime_ = 0.f;
    float lastPauseElapsedTime_ = 0.f;
    float totalTimeSpentInPause_ = 0.f;
    bool pauseOpen_ = false;
    int pauseSubscription_ = 0;
};

}  // namespace services
