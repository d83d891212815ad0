/*
 * Forwards the application's pause and quit notifications, and the component's own wake and start,
 * to optional event assets. Awake subscribes before raising awakeEvent, and OnDestroy uses the two
 * stored ids to unsubscribe.
 */
#include "framework/events/BehaviourEvents.h"

#include "engine/core/Engine.h"
#include "framework/runtime/Log.h"

namespace framework {

VIALMIX_REGISTER_TYPE(BehaviourEvents);

void BehaviourEvents::Awake() {
    // The lambdas capture this handle and not `this`, so a notification that finds the component
    // gone does nothing.
    engine::Handle<BehaviourEvents> self(this);
    auto& app = engine::Engine::Current().App();
    pauseSubscription_ = app.pause.Add([self](bool paused) {
        if (auto* me = self.Get()) me->OnApplicationPause(paused);
    });
    quitSubscription_ = app.quit.Add([self] {
        if (auto* me = self.Get()) me->OnApplicationQuit();
    });
    if (awakeEvent) awakeEvent->Invoke();
    Log::Message("Awake event invoked", "", 0);
}

void BehaviourEvents::Start() {
    if (startEvent) startEvent->Invoke();
    Log::Message("Start event invoked", "", 0);
}

void BehaviourEvents::OnApplicationPause(bool paused) {
    if (pauseEvent) pauseEvent->Invoke(paused);
    Log::Message(std::string("Pause event invoked with value: ") + (paused ? "True" : "False"), "", 0);
    // Runs after pauseEvent's listeners have returned; an exception from one of them would keep
    // onPause from being raised.
    if (paused && onPause) onPause->Invoke();
}

void BehaviourEvents::OnApplicationQuit() {
    if (quitEvent) quitEvent->Invoke();
    Log::Message("Quit event invoked", "", 0);
}

void BehaviourEvents::OnDestroy() {
    auto& app = engine::Engine::Current().App();
    app.pause.Remove(pauseSubscription_);
    app.quit.Remove(quitSubscription_);
}

}  // namespace framework
