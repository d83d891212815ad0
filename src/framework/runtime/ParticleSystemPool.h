#pragma once
// A pool of particle systems whose instances never go inactive: taking one
// plays it, and a reset (on creation and on return) clears it and every
// system below it and parks it at the world position (-3000, -3000, 0), off
// screen. Keeping them active spares the wake and enable steps per burst.

#include "engine/scene2d/ParticleSystem.h"
#include "framework/runtime/ComponentPool.h"

namespace framework {

class ParticleSystemPool : public ComponentPool<engine::ParticleSystem> {
    using Base = ComponentPool<engine::ParticleSystem>;
    VIALMIX_TYPE(ParticleSystemPool, Base)
public:
    static constexpr engine::Vec3 kParkedPosition{-3000.f, -3000.f, 0.f};

    ParticleSystemPool() = default;

    void ActivateObject(engine::ParticleSystem* system) override;
    void ResetObject(engine::ParticleSystem* system) override;
};

}  // namespace framework
