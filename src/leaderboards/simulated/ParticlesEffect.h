#pragma once
// A burst of particle systems under a row of the simulated board when the
// player climbs: each system moves half the row's height below the row's
// pivot (its lower edge for a centred pivot) and plays. Every level start
// stops them and clears their live particles.

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "gameplay/level/LevelStartedData.h"

namespace gameplay {
class LevelManager;
}

namespace leaderboards {

class ParticlesEffect : public engine::Component {
    VIALMIX_TYPE(ParticlesEffect, engine::Component)
public:
    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    gameplay::LevelManager* levelManager = nullptr;

    void Begin(engine::RectTransform* rect);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopParticles(const gameplay::LevelStartedData&);
};

}  // namespace leaderboards
