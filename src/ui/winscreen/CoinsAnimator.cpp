/*
 * Runs one coin flight from request to ended event. PlayCoinsAnimation places the target and the
 * emitter, books the amount with the progress component and starts the particles; the progress
 * component's OnProgressFinished then raises the event stored for the flight. The subscriptions
 * made in OnEnable are removed in OnDisable by the same target and tag pairs.
 */
#include "ui/winscreen/CoinsAnimator.h"

#include "engine/core/WorldTransform.h"

namespace ui {

VIALMIX_REGISTER_TYPE(CoinsAnimator);

namespace {
constexpr char kStartTag = 0;
constexpr char kFlightTag = 0;
constexpr char kFinishedTag = 0;
using FlightListener = framework::Vector2IntEvent::ListenerType;
}  // namespace

void CoinsAnimator::OnEnable() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) {
                if (engine::ParticleSystem* p = coinsParticle.Get()) p->Clear();
            });
    if (startCoinsAnimation)
        startCoinsAnimation->Subscribe(FlightListener::ForTarget(
            this, &kFlightTag, [this](const engine::Vec2& position, const int& amount, framework::SimpleEvent* const& end) {
                PlayCoinsAnimation(position, amount, end);
            }));
    if (UI_ParticlesProgress* progress = particlesProgress.Get()) {
        progress->OnProgressFinished += framework::Listener<>::ForTarget(this, &kFinishedTag, [this] { OnProgressFinished(); });
        // Kept apart from particlesProgress so that OnDisable leaves the component actually
        // subscribed to, even if the field was reassigned.
        followed_ = progress;
    }
}

void CoinsAnimator::OnDisable() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
    if (startCoinsAnimation)
        startCoinsAnimation->Unsubscribe(FlightListener::ForTarget(
            this, &kFlightTag, [](const engine::Vec2&, const int&, framework::SimpleEvent* const&) {}));
    if (UI_ParticlesProgress* progress = followed_.Get())
        progress->OnProgressFinished -= framework::Listener<>::ForTarget(this, &kFinishedTag, [] {});
    followed_ = {};
}

void CoinsAnimator::PlayCoinsAnimation(engine::Vec2 position, int amount, framework::SimpleEvent* onAnimationEnded) {
    // Stored before anything plays, because OnProgressFinished reads it later. Only one event is
    // held, so the latest request decides which one is raised.
    currentAnimationEndedEvent_ = onAnimationEnded ? onAnimationEnded : onCoinsAnimationEnded;
    coinsPosition = position;
    if (engine::RectTransform* icon = coinsTopIcon.Get()) {
        // The icon's centre, whatever its pivot.
        const engine::Vec2 centre = icon->WorldRect().Center();
        const engine::Vec3 target{centre.x, centre.y, 0.f};
        // Both objects go to the same point, and either may be absent.
        for (engine::RectTransform* r : {physicsHandler.Get(), coinsCollider.Get()})
            if (r) engine::WorldTransform::SetPosition(*r->Owner(), target);
    }
    engine::ParticleSystem* particles = coinsParticle.Get();
    if (particles) {
        // `position` is local to this object, so it is converted to world space before the emitter
        // moves; z is then set to 0, the same depth as the target.
        const engine::Vec3 start = engine::WorldTransform::TransformPoint(*Owner(), {position.x, position.y, 0.f});
        engine::WorldTransform::SetPosition(*particles->Owner(), {start.x, start.y, 0.f});
        if (engine::RectTransform* collider = coinsCollider.Get()) particles->SetCollector(collider->Owner());
    }
    // Booked before Play, so the progress component knows this flight's amount when the burst
    // begins.
    if (UI_ParticlesProgress* progress = particlesProgress.Get()) progress->SetTotalParticles(amount);
    if (particles) particles->Play();
}

engine::Vec2 CoinsAnimator::ToFlightSpace(engine::Vec2 world) const {
    // The inverse of the conversion in PlayCoinsAnimation, so the result can be passed to it as
    // `position`.
    const engine::Vec3 local = engine::WorldTransform::InverseTransformPoint(*Owner(), {world.x, world.y, 0.f});
    return {local.x, local.y};
}

void CoinsAnimator::OnProgressFinished() {
    if (currentAnimationEndedEvent_) currentAnimationEndedEvent_->Invoke();
}

}  // namespace ui
