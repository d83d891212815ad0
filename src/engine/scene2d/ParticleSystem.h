#pragma once
// A deterministic 2D particle emitter. Particles live in world space (screen
// pixels under a canvas) and are simulated by Update with the frame's scaled
// delta, so a fixed step gives the same particles every run for the same
// randomSeed.
//
// While playing, the system emits `rateOverTime` particles per second and each
// burst's count when the playback time passes the burst's time, until
// `duration` (then, when looping, time wraps and bursts fire again; when not,
// emission ends and the system stops playing once its particles are gone).
// A particle starts on the emission shape: a point at angle θ (drawn in the
// arc, starting from the object's world rotation + shape.rotation degrees)
// and distance up to shape.radius, moving outwards at startSpeed.
//
// Collector: when set, each particle, from `collectDelay` seconds of age on,
// flies straight at the collector's centre at `collectSpeed` units per
// second and never dies of age; the moment it is inside the collector's
// rectangle it dies and onParticleCollision is raised for it, exactly once.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Color color;
};

struct ParticleBurst {
    float time = 0.f;
    int count = 0;
};

class ParticleSystem : public Component {
    VIALMIX_TYPE(ParticleSystem, Component)
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor;
        float gravity = 0.f;  // units per second², downwards
        int maxParticles = 1000;
        bool playOnAwake = true;
    } main;
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<ParticleBurst> bursts;
    } emission;
    struct ShapeModule {
        float radius = 1.f;
        float arc = 360.f;      // degrees
        float rotation = 0.f;   // degrees, where the arc starts
    } shape;
    std::string texture;
    int sortingOrder = 0;
    std::uint32_t randomSeed = 1;

    // Play, Stop and Clear act on child systems too unless told not to.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles now (ignores the emission module).
    void Emit(int count);
    // Advances by `dt` seconds (what Update does).
    void Simulate(float dt);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    float PlaybackTime() const { return time_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Burst 0's count (UI particle effects set it per use); adds a burst at
    // time 0 when there is none.
    void SetBurstCount(int count);

    void SetCollector(Handle<SceneObject> collector, float collectDelay = 0.f, float collectSpeed = 1000.f);
    void ClearCollector() { collector_ = nullptr; }
    // Called once per particle that reached the collector, with its position.
    CallbackList<Vec2> onParticleCollision;
    int CollectedCount() const { return collected_; }

protected:
    void Awake() override;
    // playOnAwake takes effect here, so builders can set fields after AddComponent.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(const Time& time) override { Simulate(time.deltaTime); }

private:
    void EmitOne();
    float Random01();
    bool CollectorRect(Vec2& min, Vec2& max) const;
    template <class F> void ForSelfAndChildren(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    std::vector<Vec2> arrived_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.f;
    float emitAccumulator_ = 0.f;
    std::uint32_t rng_ = 1;
    Handle<SceneObject> collector_;
    float collectDelay_ = 0.f;
    float collectSpeed_ = 1000.f;
    int collected_ = 0;
};

}  // namespace engine
