/*
 * Relays a shared event into a scene: enabling subscribes Action, disabling removes it, and Action
 * raises onSimpleEvent.
 */
#include "framework/events/OnSimpleEvent.h"

#include "engine/core/EngineLog.h"

namespace framework {

VIALMIX_REGISTER_TYPE(OnSimpleEvent);

void OnSimpleEvent::DebugTest(std::string_view log) { engine::LogInfo(log); }

void OnSimpleEvent::OnEnable() {
    if (simpleEvent) simpleEvent->Subscribe(SimpleEvent::ListenerType::Bind(this, &OnSimpleEvent::Action));
}

void OnSimpleEvent::OnDisable() {
    // This new listener equals the subscribed one, since Bind keys on target and operation.
    if (simpleEvent) simpleEvent->Unsubscribe(SimpleEvent::ListenerType::Bind(this, &OnSimpleEvent::Action));
}

void OnSimpleEvent::Action() { onSimpleEvent.Invoke(); }

}  // namespace framework
