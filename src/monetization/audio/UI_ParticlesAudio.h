#pragma once
// Plays a sound when a particle of its system collides (a coin reaching its
// counter), at most once per `delay` seconds of game time. The first
// collision always plays.

#include <limits>

#include "engine/core/Component.h"
#include "engine/scene2d/ParticleSystem.h"

namespace monetization {

class AudioData;

class UI_ParticlesAudio : public engine::Component {
    VIALMIX_TYPE(UI_ParticlesAudio, engine::Component)
public:
    AudioData* sfx = nullptr;
    float delay = 0.05f;
    // The particle system on this object unless set.
    engine::Handle<engine::ParticleSystem> particles;

    void OnParticleCollision();
    double LastPlay() const { return lastPlay_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double lastPlay_ = -std::numeric_limits<double>::infinity();
    engine::Handle<engine::ParticleSystem> listened_;
    int listenerId_ = 0;
};

}  // namespace monetization
