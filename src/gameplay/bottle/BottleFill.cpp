/*
 * Keeps a bottle's drawn layer count in step with pours, and animates the target's liquid as a
 * stream arrives. The pouring bottle's component does the work: its animator's event leads to the
 * target's BottleFill, whose count is raised at once while a tween raises the height. When the
 * command completes, the source's own count is lowered. Level set-up and undo overwrite the count
 * from the controller.
 */
#include "gameplay/bottle/BottleFill.h"

#include <memory>

#include "engine/animation/TweenManager.h"
#include "gameplay/bottle/BottleAnimator.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleFill);

void BottleFill::OnEnable() {
    if (wiring.bottleAnimator)
        wiring.bottleAnimator->OnReceivingTransferringLiquid +=
            framework::Listener<BottleController*, float, int>::Bind(this, &BottleFill::RecalculateBottleFill);
    if (wiring.bottleController)
        wiring.bottleController->OnCommandCompleted +=
            framework::Listener<const Command&>::Bind(this, &BottleFill::OnCommandCompleted);
    if (wiring.bottleManager)
        wiring.bottleManager->OnBottlesInitialized() += framework::Listener<>::Bind(this, &BottleFill::ResetToLayerCount);
    if (wiring.onLastCommandUndo) wiring.onLastCommandUndo->Subscribe(framework::Listener<>::Bind(this, &BottleFill::ResetToLayerCount));
    ResetToLayerCount();
}

void BottleFill::OnDisable() {
    if (wiring.bottleAnimator)
        wiring.bottleAnimator->OnReceivingTransferringLiquid -=
            framework::Listener<BottleController*, float, int>::Bind(this, &BottleFill::RecalculateBottleFill);
    if (wiring.bottleController)
        wiring.bottleController->OnCommandCompleted -=
            framework::Listener<const Command&>::Bind(this, &BottleFill::OnCommandCompleted);
    if (wiring.bottleManager)
        wiring.bottleManager->OnBottlesInitialized() -= framework::Listener<>::Bind(this, &BottleFill::ResetToLayerCount);
    if (wiring.onLastCommandUndo)
        wiring.onLastCommandUndo->Unsubscribe(framework::Listener<>::Bind(this, &BottleFill::ResetToLayerCount));
}

// Before the controller has a bottle, the count keeps its old value. OnEnable may come that early,
// which is why the bottles-initialized event runs this again. Only the count changes here, not the
// fill height.
void BottleFill::ResetToLayerCount() {
    if (wiring.bottleController && wiring.bottleController->GetBottle())
        data_.currentColorsInBottle = wiring.bottleController->NumberOfColorsInBottle();
}

// Layers gained as a target are not counted here, since RecalculateBottleFill has already added
// them.
void BottleFill::OnCommandCompleted(const Command& command) {
    // The end of this bottle's own pour: its layers have left.
    if (command.StartBottleController == wiring.bottleController &&
        command.EndBottleController != wiring.bottleController)
        data_.currentColorsInBottle -= command.ColorsAmountTransferred;
}

void BottleFill::RecalculateBottleFill(BottleController* target, float dropDuration, int n) {
    auto* fill = target ? target->GetComponent<BottleFill>() : nullptr;
    if (!fill) return;
    // Raised before the tween starts, so a second pour arriving midway begins from the full count.
    // With 1 layer drawn and n = 2, m becomes 3 and the tween covers fill(3) - fill(1).
    fill->data_.currentColorsInBottle += n;
    const int m = fill->data_.currentColorsInBottle;
    Bottle* bottle = target->GetBottle();
    const float amount = bottle->FillAmountFor(m) - bottle->FillAmountFor(m - n);
    const float lineDrop = wiring.lineDropDuration ? wiring.lineDropDuration->Value() : 0.f;
    // Each tween has its own record of what it has added so far.
    auto previous = std::make_shared<float>(0.f);
    engine::TweenManager::Main()
        .To([] { return 0.f; },
            [bottle, amount, previous](float x) {
                const float current = amount * x;
                // Adds just the step since the last update: for amount 0.4, going from x 0.5 to
                // 0.75 adds 0.1.
                bottle->Graphics().fillAmount += current - *previous;
                *previous = current;
            },
            1.f, lineDrop + dropDuration)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(target);
}

}  // namespace gameplay
