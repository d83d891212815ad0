#pragma once
// Stores the particle system of its own scene object into a reference asset
// when it wakes; when it is destroyed it stores none, unless useDestroy is
// off (then the reference keeps the last system, which reads null once that
// system is gone).

#include "engine/core/Component.h"
#include "framework/runtime/ParticleSystemReference.h"

namespace framework {

class ParticleSystemReferenceSetter : public engine::Component {
    VIALMIX_TYPE(ParticleSystemReferenceSetter, engine::Component)
public:
    // Scene data.
    ParticleSystemReference* resultsButtonsReference = nullptr;
    bool useDestroy = true;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace framework
