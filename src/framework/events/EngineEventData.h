#pragma once
// Holds one wired event that other code runs through Execute(), directly or
// handed over as a completion callback.

#include "engine/core/Component.h"
#include "framework/events/EngineEvent.h"

namespace framework {

class EngineEventData : public engine::Component {
    using Base = engine::Component;
    VIALMIX_TYPE(EngineEventData, Base)
public:
    EngineEvent<> OnExecute;

    void Execute() { OnExecute.Invoke(); }
};

}  // namespace framework
