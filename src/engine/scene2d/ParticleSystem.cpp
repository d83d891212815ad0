/*
 * Emits, moves and retires particles from a seeded generator. Play resets the clock and the seed,
 * and Simulate then advances everything: it emits by rate and bursts, wraps or ends the playback
 * time, and makes one pass over the particles. A particle either flies freely or is drawn to the
 * collector, and arrivals are queued during the pass and reported after it. Particles keep moving
 * after Stop, since only emission depends on the playing state.
 */
#include "engine/scene2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldTransform.h"

namespace engine {

VIALMIX_REGISTER_TYPE(ParticleSystem);

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

// A xorshift state of 0 would stay 0 forever, so seed 0 is replaced by 1.
void ParticleSystem::Awake() { rng_ = randomSeed ? randomSeed : 1u; }

void ParticleSystem::Start() {
    // Children are left out because each system has its own playOnAwake.
    if (main.playOnAwake && !playing_) Play(false);
}

void ParticleSystem::OnEnable() { ComponentRegistry<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { ComponentRegistry<ParticleSystem>::Remove(this); }

float ParticleSystem::Random01() {
    // xorshift32: cheap and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : Owner()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Only a stopped system starts over. One that is already playing keeps its clock and
        // random sequence and merely has emission switched on.
        if (!p.playing_) {
            p.time_ = 0.f;
            p.emitAccumulator_ = 0.f;
            p.rng_ = p.randomSeed ? p.randomSeed : 1u;
            // Bursts at time 0 fire at once.
            p.playing_ = true;
            p.emitting_ = true;
            // Simulate fires bursts strictly later than the previous time, so in the first cycle a
            // burst at time 0 would be missed if it were not emitted here.
            for (const ParticleBurst& b : p.emission.bursts)
                if (p.emission.enabled && b.time <= 0.f) p.Emit(b.count);
        }
        p.playing_ = true;
        p.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        p.emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::SetBurstCount(int count) {
    if (emission.bursts.empty()) emission.bursts.push_back({});
    emission.bursts[0].count = count;
}

void ParticleSystem::SetCollector(Handle<SceneObject> collector, float collectDelay, float collectSpeed) {
    collector_ = collector;
    collectDelay_ = collectDelay;
    collectSpeed_ = collectSpeed;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // Particles over the cap are dropped, not postponed, and use up no random numbers.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    const Vec3 origin = WorldTransform::Position(*Owner());
    const float base = WorldTransform::RotationZ(*Owner()) + shape.rotation;
    // The angle is drawn before the distance; swapping the two draws would change the particles a
    // given seed produces. With base 0 and arc 90, a draw of 0.5 gives 45 degrees.
    const float angle = (base + Random01() * shape.arc) * kDegToRad;
    const float dist = Random01() * shape.radius;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    Particle p;
    p.position = Vec2{origin.x, origin.y} + dir * dist;
    p.velocity = dir * main.startSpeed;
    p.lifetime = main.startLifetime;
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
}

bool ParticleSystem::CollectorRect(Vec2& min, Vec2& max) const {
    SceneObject* c = collector_.Get();
    if (!c) return false;
    if (const RectTransform* rt = c->GetComponent<RectTransform>()) {
        const Rect r = rt->WorldRect();
        min = r.Min();
        max = r.Max();
    } else {
        const Vec3 p = WorldTransform::Position(*c);
        // Without a RectTransform the rectangle shrinks to a single point, which particles reach
        // by being snapped onto it in Simulate.
        min = max = {p.x, p.y};
    }
    return true;
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    if (playing_ && emitting_) {
        const float before = time_;
        float after = time_ + dt;
        if (emission.enabled) {
            // The fraction is carried over so that low rates still emit at short steps: rate 10
            // with dt 0.25 gives 2.5, so 2 are emitted and 0.5 stays, and the next step reaches
            // 3.0 and emits 3.
            emitAccumulator_ += emission.rateOverTime * dt;
            const int n = static_cast<int>(emitAccumulator_);
            emitAccumulator_ -= static_cast<float>(n);
            Emit(n);
            // The window excludes its start and includes its end, so a burst falling exactly on a
            // step boundary fires in one step and not again in the next.
            for (const ParticleBurst& b : emission.bursts)
                if (b.time > before && b.time <= std::min(after, main.duration)) Emit(b.count);
        }
        if (after >= main.duration) {
            if (main.loop && main.duration > 0.f) {
                // With duration 5, time 4.9 and dt 0.3, the clock wraps from 5.2 to about 0.2, and
                // bursts up to that time fire for the new cycle.
                after = std::fmod(after, main.duration);
                if (emission.enabled)
                    for (const ParticleBurst& b : emission.bursts)
                        if (b.time <= after) Emit(b.count);
            } else {
                after = main.duration;
                emitting_ = false;
            }
        }
        time_ = after;
    }
    Vec2 cmin, cmax;
    const bool collecting = CollectorRect(cmin, cmax);
    const Vec2 target = (cmin + cmax) * 0.5f;
    // Survivors are moved down in place, which keeps their order. Particles emitted earlier in
    // this call are in the list too and age by the full dt.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        bool dead = false;
        if (collecting && p.age >= collectDelay_) {
            const Vec2 to = target - p.position;
            const float len = std::hypot(to.x, to.y);
            const float step = collectSpeed_ * dt;
            // Snapping when the remaining distance fits in the step prevents overshooting and
            // circling the target, and avoids dividing by a zero length.
            p.position = len <= step ? target : p.position + to * (step / len);
            // The velocity is kept in line with the flight, so a particle flies on in that
            // direction if the collector goes away.
            p.velocity = len > 0.f ? to * (collectSpeed_ / len) : Vec2{};
            if (p.position.x >= cmin.x && p.position.x <= cmax.x && p.position.y >= cmin.y && p.position.y <= cmax.y) {
                dead = true;
                ++collected_;
                arrived_.push_back(p.position);
            }
        } else {
            // Velocity changes before position, so gravity acts within the same step: from rest,
            // gravity 10 and dt 0.1 give -1 and a move of -0.1.
            p.velocity.y -= main.gravity * dt;
            p.position = p.position + p.velocity * dt;
            // With a collector present, particles still waiting for collectDelay do not expire
            // either.
            if (!collecting && p.age >= p.lifetime) dead = true;
        }
        if (!dead) particles_[kept++] = p;
    }
    particles_.resize(kept);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    // Raised after the pass so listeners may Clear or Emit.
    for (std::size_t i = 0; i < arrived_.size(); ++i) onParticleCollision.Raise(arrived_[i]);
    arrived_.clear();
}

}  // namespace engine
