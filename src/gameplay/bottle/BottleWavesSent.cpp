/*
 * Shakes the pouring bottle's surface while it tilts. The animator's sending event enters at
 * PrepareWaves, which fixes the direction and starts the rise; the base then calls StopWaves after
 * the create and update shares. Each tween writes the whole wave vector, carrying along the parts
 * it does not animate.
 */
#include "gameplay/bottle/BottleWavesSent.h"

#include <cmath>

#include "engine/animation/TweenManager.h"
#include "framework/extensions/AngleExtensions.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleWavesSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleWavesSent);

void BottleWavesSent::OnEnable() {
    if (waves.bottleAnimator)
        waves.bottleAnimator->OnSendingTransferringLiquid +=
            framework::Listener<BottleController*, float, int>::Bind(this, &BottleWavesSent::PrepareWaves);
}

void BottleWavesSent::OnDisable() {
    if (waves.bottleAnimator)
        waves.bottleAnimator->OnSendingTransferringLiquid -=
            framework::Listener<BottleController*, float, int>::Bind(this, &BottleWavesSent::PrepareWaves);
}

void BottleWavesSent::SetDirection(BottleController* bottle) {
    const bool left = waves.bottleAnimator && waves.bottleAnimator->IsLeftPoint();
    // Without an animator the direction is -1, as for the right lip.
    Wave(bottle).z = left ? 1.f : -1.f;
}

void BottleWavesSent::PrepareWaves(BottleController* bottle, float dropDuration, int) {
    // Must come before StartWaves, which copies the vector and writes the copied z back on every
    // step of the rise.
    SetDirection(bottle);
    StartWaves(bottle, dropDuration);
}

void BottleWavesSent::StartWaves(BottleController* bottle, float dropDuration) {
    // The base receives this full duration too, so rise, hold and fall are shares of the same
    // span.
    const float duration = LineDrop() + dropDuration;
    Bottle* b = bottle->GetBottle();
    const engine::Vec4 start = b->Graphics().wave;
    engine::SceneObject* pivot = waves.bottleAnimator ? waves.bottleAnimator->RotationPoint() : nullptr;
    engine::TweenManager::Main()
        .To([] { return 0.f; },
            [this, b, start, pivot](float y) {
                // The sign is dropped, so tilting either way gives equal density: 45 degrees
                // yields 2 on the default curve. Without a pivot the tilt counts as 0, density 1.
                const float tilt =
                    pivot ? std::fabs(framework::AngleExtensions::ToEngineInspectorAngle(pivot->transform.rotationZ)) : 0.f;
                b->Graphics().wave = {waveDensity.Evaluate(tilt), y, start.z, start.w};
            },
            BottleWavesSettings::END_Y_WAVE_SEND, duration * createWavesTimePercent)
        .SetEase(waveEaseType)
        .SetTarget(this);
    BottleWaves::StartWaves(bottle, duration);
}

void BottleWavesSent::StopWaves(BottleController* bottle, float duration) {
    Bottle* b = bottle->GetBottle();
    // Density is frozen at the value reached when the fall begins; from here only the amplitude
    // changes, from 0.1 to 0.
    const engine::Vec4 start = b->Graphics().wave;
    engine::TweenManager::Main()
        .To([] { return BottleWavesSettings::END_Y_WAVE_SEND; },
            [b, start](float y) { b->Graphics().wave = {start.x, y, start.z, start.w}; }, 0.f,
            stopWavesTimePercent * duration)
        .SetEase(waveEaseType)
        .SetTarget(this);
}

}  // namespace gameplay
