#pragma once
// The coin burst that flies coins into the coin counter. A flight (asked
// directly or by `startCoinsAnimation`) moves the counter's collider onto the
// counter's icon, the emitter to the start point, books the amount through
// the particle progress (burst size and coins still owed) and plays; when the
// progress reports every particle arrived, the flight's ended event is raised
// (the animator's own `onCoinsAnimationEnded` when the caller gave none). A
// level start clears the particles. Listens while enabled.
// Main thread only.

#include "engine/core/RectTransform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/Vector2IntEvent.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/UI_ParticlesProgress.h"
#include "ui/winscreen/ICoinsAnimator.h"

namespace ui {

class CoinsAnimator : public engine::Component, public ICoinsAnimator {
    VIALMIX_TYPE(CoinsAnimator, engine::Component)
public:
    engine::Vec2 coinsPosition;
    engine::Handle<engine::ParticleSystem> coinsParticle;
    engine::Handle<UI_ParticlesProgress> particlesProgress;
    framework::SimpleEvent* onCoinsAnimationEnded = nullptr;
    framework::Vector2IntEvent* startCoinsAnimation = nullptr;
    engine::Handle<engine::RectTransform> coinsTopIcon;
    engine::Handle<engine::RectTransform> coinsCollider;
    engine::Handle<engine::RectTransform> physicsHandler;
    gameplay::LevelManager* levelManager = nullptr;

    void PlayCoinsAnimation(engine::Vec2 position, int amount, framework::SimpleEvent* onAnimationEnded) override;
    engine::Vec2 ToFlightSpace(engine::Vec2 world) const override;
    framework::SimpleEvent* CurrentAnimationEndedEvent() const { return currentAnimationEndedEvent_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgressFinished();

    framework::SimpleEvent* currentAnimationEndedEvent_ = nullptr;
    engine::Handle<UI_ParticlesProgress> followed_;
};

}  // namespace ui
