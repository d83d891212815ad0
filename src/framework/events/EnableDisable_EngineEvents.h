#pragma once
// Raises `onEnable` each time the component is enabled and `onDisable` each
// time it is disabled.

#include "engine/core/Component.h"
#include "framework/events/EngineEvent.h"

namespace framework {

class EnableDisable_EngineEvents : public engine::Component {
    using Base = engine::Component;
    VIALMIX_TYPE(EnableDisable_EngineEvents, Base)
public:
    EngineEvent<> onEnable;
    EngineEvent<> onDisable;

protected:
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
};

}  // namespace framework
