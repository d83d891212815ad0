/*
 * Moves the surface of the bottle being poured into, although the code runs on the pouring
 * bottle's component. The animator's event names the target, and Of finds the target's own
 * component, which keeps the count of arriving pours; fractions, easing and the tween handle come
 * from the pouring side. PrepareWaves raises the count, StartWaves lifts the surface and books the
 * fall through the base, and StopWaves takes the count down again.
 */
#include "gameplay/bottle/BottleWavesReceived.h"

#include <algorithm>

#include "engine/animation/TweenManager.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleWavesSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleWavesReceived);

void BottleWavesReceived::OnEnable() {
    BottleWaves::OnEnable();
    if (waves.bottleAnimator)
        waves.bottleAnimator->OnReceivingTransferringLiquid +=
            framework::Listener<BottleController*, float, int>::Bind(this, &BottleWavesReceived::PrepareWaves);
    if (wiring.bottleManager)
        wiring.bottleManager->OnBottlesInitialized() +=
            framework::Listener<>::Bind(this, &BottleWavesReceived::StopWaveInstantly);
}

void BottleWavesReceived::OnDisable() {
    // Removal binds the same object and method as OnEnable did, to match the listener added there.
    if (waves.bottleAnimator)
        waves.bottleAnimator->OnReceivingTransferringLiquid -=
            framework::Listener<BottleController*, float, int>::Bind(this, &BottleWavesReceived::PrepareWaves);
    if (wiring.bottleManager)
        wiring.bottleManager->OnBottlesInitialized() -=
            framework::Listener<>::Bind(this, &BottleWavesReceived::StopWaveInstantly);
}

BottleWavesReceived* BottleWavesReceived::Of(BottleController* bottle) {
    return bottle ? bottle->GetComponent<BottleWavesReceived>() : nullptr;
}

void BottleWavesReceived::PrepareWaves(BottleController* bottle, float dropDuration, int) {
    BottleWavesReceived* receiver = Of(bottle);
    if (!receiver) return;
    // Counted before StartWaves, which picks the amplitude from it. A second pour makes it 2 and
    // keeps the direction, so a moving surface does not flip.
    receiver->data_.bottleDroppingLiquid += 1;
    if (receiver->data_.bottleDroppingLiquid < 2) SetDirection(bottle);
    StartWaves(bottle, LineDrop() + dropDuration);
}

void BottleWavesReceived::StartWaves(BottleController* bottle, float duration) {
    BottleWavesReceived* receiver = Of(bottle);
    if (!receiver) return;
    Bottle* b = bottle->GetBottle();
    b->Graphics().wave.x = BottleWavesSettings::WAVE_X_RECEIVE;
    data_.waveTweener.Kill();
    // Three pours take entry 2, 0.12; six are held to the fourth entry, 0.15. The upper bound is
    // at least 1 so that the clamp stays valid for an empty list, which gives amplitude 0.
    const int k = std::clamp(receiver->data_.bottleDroppingLiquid, 1, std::max<int>(1, waveYValues.size()));
    const float amplitude = waveYValues.empty() ? 0.f : waveYValues[k - 1];
    // Rises from the present height, so a second pour goes on from 0.06 to 0.09 without dropping
    // to 0.
    data_.waveTweener = engine::TweenManager::Main()
                            .To([b] { return b->Graphics().wave.y; },
                                [b](float y) {
                                    b->Graphics().wave.x = BottleWavesSettings::WAVE_X_RECEIVE;
                                    b->Graphics().wave.y = y;
                                },
                                amplitude, createWavesTimePercent * duration)
                            .SetEase(waveEaseType)
                            .SetTarget(this);
    BottleWaves::StartWaves(bottle, duration);
}

void BottleWavesReceived::StopWaves(BottleController* bottle, float duration) {
    BottleWavesReceived* receiver = Of(bottle);
    if (!receiver) return;
    // With two pours, the first stop only takes the count from 2 to 1; the second finds 1 and
    // calms the surface.
    if (receiver->data_.bottleDroppingLiquid < 2) {
        Bottle* b = bottle->GetBottle();
        const engine::Vec4 start = b->Graphics().wave;
        engine::Handle<BottleWavesReceived> r(receiver);
        engine::TweenManager::Main()
            .To([start] { return start.y; },
                [b, start](float y) { b->Graphics().wave = {start.x, y, start.z, start.w}; }, 0.f,
                stopWavesTimePercent * duration)
            .SetEase(waveEaseType)
            .SetTarget(this)
            .OnComplete([r] {
                // Lowered only when the fall is complete, so a pour arriving during the fall
                // counts as overlapping and keeps the direction.
                if (r) r->data_.bottleDroppingLiquid -= 1;
            });
    } else {
        receiver->data_.bottleDroppingLiquid -= 1;
    }
}

// Unlike the pour handlers, this acts on the component's own bottle.
void BottleWavesReceived::StopWaveInstantly() {
    if (wiring.bottleController && wiring.bottleController->GetBottle())
        wiring.bottleController->GetBottle()->Graphics().wave.y = 0.f;
}

}  // namespace gameplay
