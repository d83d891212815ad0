#pragma once
// A shared reference to a particle system.

#include "engine/scene2d/ParticleSystem.h"
#include "framework/runtime/ObjectReference.h"

namespace framework {

class ParticleSystemReference : public ObjectReference<engine::ParticleSystem> {
    using Base = ObjectReference<engine::ParticleSystem>;
    VIALMIX_TYPE(ParticleSystemReference, Base)
public:
    ParticleSystemReference() = default;
};

}  // namespace framework
