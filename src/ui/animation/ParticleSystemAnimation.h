#pragma once
// The tween kind that plays a particle system inside a tween sequence: a
// linear tween over the system's main duration that changes nothing and
// plays the system when it starts. Takes no parameter asset.

#include "engine/scene2d/ParticleSystem.h"
#include "ui/animation/Anim_Base.h"

namespace ui {

class ParticleSystemAnimation : public Anim_Base {
    VIALMIX_TYPE(ParticleSystemAnimation, Anim_Base)
public:
    bool CheckParameter(const Param_Base* p) const override { return p == nullptr; }
    // Inactive handle without a particle system.
    engine::TweenHandle Play(const Param_Base* p) override;

    engine::Handle<engine::ParticleSystem> particleSystem;
    bool testParticles = false;  // editor preview only
};

}  // namespace ui
