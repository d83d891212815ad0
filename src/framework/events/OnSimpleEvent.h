#pragma once
// Forwards a shared event asset to actions wired in one scene: while enabled,
// every raise of `simpleEvent` raises `onSimpleEvent`.

#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"

#include <string_view>

namespace framework {

class OnSimpleEvent : public engine::Component {
    using Base = engine::Component;
    VIALMIX_TYPE(OnSimpleEvent, Base)
public:
    SimpleEvent* simpleEvent = nullptr;
    EngineEvent<> onSimpleEvent;

    // For wiring: writes `log` to the engine console as an information line.
    void DebugTest(std::string_view log);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Action();
};

}  // namespace framework
