#pragma once
// Turns the engine's life-cycle notifications into event raises: wake, first
// frame, application pause/resume and quit. Each raise is followed by a
// crash-log line ("Awake event invoked", ...). On a pause notification the
// pause event gets the flag first; only when paused does `onPause` follow.
// Event fields are scene data; one left unset is passed over.

#include "engine/core/Component.h"
#include "framework/events/BoolEvent.h"
#include "framework/events/SimpleEvent.h"

namespace framework {

class BehaviourEvents : public engine::Component {
    using Base = engine::Component;
    VIALMIX_TYPE(BehaviourEvents, Base)
public:
    BoolEvent* pauseEvent = nullptr;
    SimpleEvent* quitEvent = nullptr;
    SimpleEvent* awakeEvent = nullptr;
    SimpleEvent* startEvent = nullptr;
    SimpleEvent* onPause = nullptr;

    // The application pause notification (true: to the background).
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int pauseSubscription_ = 0;
    int quitSubscription_ = 0;
};

}  // namespace framework
