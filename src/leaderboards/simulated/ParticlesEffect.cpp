/*
 * Plays a set of particle systems beside a given UI rectangle and clears them when a level starts.
 * Begin is the entry point and needs no earlier call, while the level-start listener lives only
 * between OnEnable and OnDisable.
 */
#include "leaderboards/simulated/ParticlesEffect.h"

#include "engine/core/WorldTransform.h"
#include "gameplay/level/LevelManager.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(ParticlesEffect);

namespace {
// Only the address matters: adding and removing both pass it with `this`, so the removal can name
// the listener although its lambda is empty.
constexpr char kLevelTag = 0;
}  // namespace

void ParticlesEffect::OnEnable() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [this](const gameplay::LevelStartedData& d) { StopParticles(d); });
}

void ParticlesEffect::OnDisable() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [](const gameplay::LevelStartedData&) {});
}

void ParticlesEffect::Begin(engine::RectTransform* rect) {
    if (!rect) return;
    const engine::SceneObject& o = *rect->Owner();
    const engine::Vec3 at = engine::WorldTransform::Position(o);
    // Half the height as an upward offset in the row's own space, subtracted below so that it
    // follows the row's orientation: a height of 80 gives a local (0, 40).
    const engine::Vec2 down = engine::WorldTransform::TransformDirection(o, {0.f, rect->Size().y * 0.5f});
    for (const auto& p : particles)
        if (engine::ParticleSystem* system = p.Get()) {
            engine::WorldTransform::SetPosition(*system->Owner(), {at.x - down.x, at.y - down.y, at.z});
            system->Play();
        }
}

void ParticlesEffect::StopParticles(const gameplay::LevelStartedData&) {
    for (const auto& p : particles)
        if (engine::ParticleSystem* system = p.Get())
            system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

}  // namespace leaderboards
