/*
 * Plays a pour as a chain of tweens and routines, each stage starting the next from its completion
 * callback. MoveBottleController hangs the bottle under its pivot and starts flight and first tilt
 * together; CallTransferLiquid waits for both, TransferLiquid tilts on while the liquid sinks, and
 * EndLiquidTransfer holds before RotateBottleBack brings the bottle home. The stages share the
 * chosen lip, the starting layer count and the landing flag in data_, so one animator carries one
 * pour at a time. The end operation is handed along the whole chain and is called when the flight
 * back lands.
 */
#include "gameplay/bottle/BottleAnimator.h"

#include <cmath>

#include "engine/core/RoutineScheduler.h"
#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/core/WorldTransform.h"
#include "framework/extensions/AngleExtensions.h"
#include "framework/runtime/ActionExtensions.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleAnimator);

namespace {

engine::Vec3 WorldPoint(const engine::SceneObject& object, engine::Vec3 local) {
    return engine::WorldTransform::TransformPoint(object, local);
}

// Negative indexes are raised to 0 before the cast, as they would otherwise become huge unsigned
// values and clamp to the last entry. A full bottle pouring all 4 layers reads index 0 and then 4,
// so the table needs five entries to give each step its own angle.
float RotationAt(const Bottle& bottle, int index) {
    const auto& values = bottle.RotationValues();
    if (values.empty()) return 0.f;
    return values[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, values.size() - 1)];
}

}  // namespace

void BottleAnimator::OnEnable() {
    if (wiring.bottleController)
        wiring.bottleController->OnTransferStarted +=
            framework::Listener<BottleController*, int, BottleController::EndOperation>::Bind(
                this, &BottleAnimator::MoveBottleController);
    if (wiring.bottleDisplay)
        wiring.bottleDisplay->OnBottlesPositionInitialized +=
            framework::Listener<>::Bind(this, &BottleAnimator::SetOriginalPosition);
}

// Removal works by binding the same object and method again, so the wiring must still point at the
// controller and display that OnEnable subscribed to; swapping them while enabled would leave the
// old subscription behind.
void BottleAnimator::OnDisable() {
    if (wiring.bottleController)
        wiring.bottleController->OnTransferStarted -=
            framework::Listener<BottleController*, int, BottleController::EndOperation>::Bind(
                this, &BottleAnimator::MoveBottleController);
    if (wiring.bottleDisplay)
        wiring.bottleDisplay->OnBottlesPositionInitialized -=
            framework::Listener<>::Bind(this, &BottleAnimator::SetOriginalPosition);
}

float BottleAnimator::LineDropDuration() const {
    return wiring.lineDropDuration ? wiring.lineDropDuration->Value() : 0.f;
}
float BottleAnimator::LineDropEndDuration() const {
    return wiring.lineDropEndDuration ? wiring.lineDropEndDuration->Value() : 0.f;
}

engine::Vec3 BottleAnimator::BottomPointWorld() const { return WorldPoint(*Owner(), bottleBottomPoint); }

// Has to run before the first pour, since MoveBottleBack flies to the position stored here. The z
// value is dropped and the bottle lands at z 0.
void BottleAnimator::SetOriginalPosition() {
    if (!wiring.bottleDisplay || !wiring.bottleController) return;
    const engine::Vec3 p = wiring.bottleDisplay->GetBottlePosition(wiring.bottleController->GetBottle());
    data_.originalPosition = {p.x, p.y};
}

void BottleAnimator::SetAnimationCurves(engine::AnimationCurve scaleMultiplier, engine::AnimationCurve fillAmount) {
    scaleMultiplierCurve = std::move(scaleMultiplier);
    fillAmountCurve = std::move(fillAmount);
}

void BottleAnimator::SetAnimationVariables(float, float rotation, float drop) {
    rotationDuration = rotation;
    rotationBackDuration = rotation;
    dropDuration = drop;
}

void BottleAnimator::MoveBottleController(BottleController* target, int n, BottleController::EndOperation onComplete) {
    if (!target || !wiring.bottleController || !wiring.rotationPoint) return;
    // Cleared before the flight starts; a true left over from the previous pour would let
    // CallTransferLiquid begin pouring before the bottle arrives.
    data_.bottlePositionSet = false;
    // Taken once for the whole pour and meant to include the n layers about to leave: RotateBottle
    // derives the tilt from it, and EndLiquidTransfer compares it with n to tell whether the
    // bottle was emptied.
    data_.layersAtStart = wiring.bottleController->NumberOfColorsInBottle();
    ChooseRotationPoint(target, wiring.bottleController);
    SetParent();

    auto* targetAnimator = target->GetComponent<BottleAnimator>();
    const engine::Vec3 bottom = targetAnimator ? targetAnimator->BottomPointWorld()
                                               : engine::WorldTransform::Position(*target->Owner());
    // Only the height of the lip is used, so the left point serves for a pour from either side.
    const engine::Vec3 lip = WorldPoint(*target->Owner(), target->GetBottle()->TopLeftPoint());
    engine::SceneObject* pivot = wiring.rotationPoint;
    // The tween moves the pivot, and the bottle follows as its child with its chosen lip held at
    // the pivot.
    engine::MoveTo({[pivot] { return engine::WorldTransform::Position(*pivot); },
                    [pivot](engine::Vec3 p) { engine::WorldTransform::SetPosition(*pivot, p); }},
                   {bottom.x, lip.y + BottleSettings::WATER_POUR_DISTANCE, 0.f}, rotationDuration, this)
        .OnComplete([this] { data_.bottlePositionSet = true; });
    RotateBottle(target, n, std::move(onComplete));
}

// A target on the left half is poured into from the left lip, one on the right half from the right
// lip. Within 0.01 of the centre line the side would be arbitrary, so the source decides: a source
// at x = 2 uses its left lip, which faces the target.
void BottleAnimator::ChooseRotationPoint(BottleController* pourIn, BottleController* pourOut) {
    const float targetX = engine::WorldTransform::Position(*pourIn->Owner()).x;
    if (std::fabs(targetX) <= 0.01f) {
        // On the centre line: pour from the side the source stands on.
        const float sourceX = engine::WorldTransform::Position(*pourOut->Owner()).x;
        data_.isLeftPoint = sourceX > 0.f;
    } else if (wiring.camera) {
        const engine::Vec2 screen = wiring.camera->WorldToScreen({targetX, 0.f});
        data_.isLeftPoint = screen.x < wiring.camera->PixelWidth() * 0.5f;
    } else {
        data_.isLeftPoint = targetX < 0.f;
    }
}

void BottleAnimator::SetParent() {
    engine::SceneObject& self = *Owner();
    engine::SceneObject& pivot = *wiring.rotationPoint;
    const Bottle& bottle = OwnBottle();
    // The pivot is straightened and placed on the lip before it adopts the bottle. Doing either
    // afterwards would carry the bottle along, because a child follows its parent's transform.
    pivot.transform.rotationZ = 0.f;
    engine::WorldTransform::SetPosition(
        pivot, WorldPoint(self, data_.isLeftPoint ? bottle.TopLeftPoint() : bottle.TopRightPoint()));
    engine::WorldTransform::SetParentKeepWorld(self, &pivot);
}

void BottleAnimator::RotateBottle(BottleController* target, int n, BottleController::EndOperation onComplete) {
    Bottle& bottle = OwnBottle();
    // With 3 layers at the start and n = 2, k is 1: the first tilt goes to entry 1 and the pour
    // ends at entry 3. The fewer layers the bottle holds, the further it must tilt before liquid
    // reaches the lip.
    const int k = BottleSettings::MAX_COLORS_IN_BOTTLE - data_.layersAtStart;
    const float theta0 = RotationAt(bottle, k), theta1 = RotationAt(bottle, k + n);
    // Stored with the opposite sign to the pivot's turn; TransferLiquid negates it again, so a
    // left pour ends at +theta1 and a right pour at -theta1.
    const float angleValue = data_.isLeftPoint ? -theta1 : theta1;
    LineCallbackData record(target, n, dropDuration * n, angleValue, std::move(onComplete));

    // Raised as the tilt begins, so the duration covers flight and pour: with the default times
    // and n = 2 it is 0.3 + 0.4 = 0.7 seconds. The extra line drop time is not part of it.
    framework::ActionExtensions::Fire(OnSendingTransferringLiquid, wiring.bottleController,
                                      rotationDuration + dropDuration * n, n);
    const float z0 = data_.isLeftPoint ? theta0 : -theta0;
    Bottle* b = &bottle;
    engine::TweenManager::Main()
        .To([b] { return b->Graphics().scaleMultiplier; }, [b](float v) { b->Graphics().scaleMultiplier = v; },
            scaleMultiplierCurve.Evaluate(-z0), rotationDuration)
        .SetTarget(this);
    engine::SceneObject* pivot = wiring.rotationPoint;
    engine::RotateTo({[pivot] { return pivot->transform.rotationZ; }, [pivot](float z) { pivot->transform.rotationZ = z; }},
                     z0, rotationDuration, engine::RotateMode::FullTurns, this)
        .OnComplete([this, record = std::move(record)] {
            engine::RoutineScheduler::Main().Start(CallTransferLiquid(record, record.DropDuration()), {},
                                                   engine::Handle<engine::Object>(this));
        });
}

// The record is taken by value because the routine suspends: a reference could dangle once the
// tween callback that started it is gone.
engine::Routine BottleAnimator::CallTransferLiquid(LineCallbackData data, float dropDuration) {
    // Flight and tilt are separate tweens of equal length, and either may complete first; the tilt
    // starts this routine and the flag stands for the flight.
    co_await engine::WaitUntil([this] { return data_.bottlePositionSet; });
    TransferLiquid(data);
    // The receiving event is not raised here. The callback travels with the pouring event, and
    // whoever handles the stream invokes it when the liquid arrives.
    framework::ActionExtensions::Fire(
        OnStartPouringLiquid, dropDuration, data,
        std::function<void(const LineCallbackData&)>([this](const LineCallbackData& d) {
            framework::ActionExtensions::Fire(OnReceivingTransferringLiquid, d.GetBottleController(),
                                              d.DropDuration(), d.NumberOfColorsToTransfer());
        }));
}

void BottleAnimator::TransferLiquid(const LineCallbackData& data) {
    // For n = 2, 0.2 seconds per layer and a line drop time of 0.1, the pour lasts 0.5 seconds.
    const float pourTime = data.DropDuration() + LineDropDuration();
    engine::SceneObject* pivot = wiring.rotationPoint;
    engine::RotateTo({[pivot] { return pivot->transform.rotationZ; }, [pivot](float z) { pivot->transform.rotationZ = z; }},
                     -data.AngleValue(), pourTime, engine::RotateMode::FullTurns, this)
        .SetEase(engine::Ease::InSine);

    const int n = data.NumberOfColorsToTransfer();
    BottleController* source = wiring.bottleController;
    BottleController* target = data.GetBottleController();
    // The display counters move by the full n as the pour begins. They are adjusted relative to
    // their current values, so several pours into one target add up.
    source->SetCurrentColorsInBottle(source->CurrentColorsInBottle() - n);
    target->SetCurrentColorsInBottle(target->CurrentColorsInBottle() + n);
    target->SetBottlesDroppingLiquid(target->BottlesDroppingLiquid() + 1);

    // Absolute angles let left and right pours read the same stretch of both curves.
    const float from = std::fabs(framework::AngleExtensions::ToEngineInspectorAngle(pivot->transform.rotationZ));
    const float to = std::fabs(data.AngleValue());
    Bottle* b = &OwnBottle();
    // The tweened value is a tilt angle, not a graphics property, which is why the getter returns
    // the fixed start. Duration and easing match the rotation above; changing one without the
    // other would let the liquid level drift away from the visible tilt.
    engine::TweenManager::Main()
        .To([from] { return from; },
            [this, b](float v) {
                b->Graphics().fillAmount = fillAmountCurve.Evaluate(v);
                b->Graphics().scaleMultiplier = scaleMultiplierCurve.Evaluate(v);
            },
            to, pourTime)
        .SetEase(engine::Ease::InSine)
        .SetTarget(this)
        .OnComplete([this, target, n, end = data.OnComplete()] {
            engine::RoutineScheduler::Main().Start(EndLiquidTransfer(target, n, end), {},
                                                   engine::Handle<engine::Object>(this));
        });
}

engine::Routine BottleAnimator::EndLiquidTransfer(BottleController* target, int n,
                                                  BottleController::EndOperation onComplete) {
    co_await engine::WaitSeconds(LineDropEndDuration());
    // Two layers at the start and two poured means emptied; three at the start and two poured does
    // not.
    const bool emptied = data_.layersAtStart == n;
    // The shader leaves a residue at the bottom of an emptied bottle's tilt; hide it.
    if (emptied) OwnBottle().Graphics().alpha = 0.f;
    RotateBottleBack(target, emptied, std::move(onComplete));
}

void BottleAnimator::RotateBottleBack(BottleController* target, bool isBottleEmpty,
                                      BottleController::EndOperation onComplete) {
    engine::SceneObject& self = *Owner();
    // Leaving the pivot first makes rotationZ relative to the pool parent, so turning to 0 sets
    // the bottle upright there and it no longer swings about its lip. Keeping the world transform
    // avoids a jump at the switch.
    engine::WorldTransform::SetParentKeepWorld(self, wiring.bottlesPoolPoint);
    engine::SceneObject* s = &self;
    Bottle* b = &OwnBottle();
    auto rotate = engine::RotateTo({[s] { return s->transform.rotationZ; }, [s](float z) { s->transform.rotationZ = z; }},
                                   0.f, rotationBackDuration, engine::RotateMode::Shortest, this);
    auto scale = engine::TweenManager::Main()
                     .To([b] { return b->Graphics().scaleMultiplier; },
                         [b](float v) { b->Graphics().scaleMultiplier = v; }, 1.f, rotationBackDuration)
                     .SetTarget(this);
    auto move = MoveBottleBack(target, std::move(onComplete));
    auto sequence = engine::TweenManager::Main().CreateSequence();
    // All three start at 0 and last rotationBackDuration, so the bottle is upright, rescaled and
    // home at the same moment.
    sequence.Insert(0.f, rotate).Insert(0.f, scale).Insert(0.f, move);
    sequence.SetTarget(this);
    // Restores the alpha that EndLiquidTransfer cleared. It waits for the whole sequence, so the
    // emptied bottle's liquid stays hidden throughout the return.
    sequence.OnComplete([b, isBottleEmpty] {
        if (isBottleEmpty) b->Graphics().alpha = 1.f;
    });
}

engine::TweenHandle BottleAnimator::MoveBottleBack(BottleController* target, BottleController::EndOperation onComplete) {
    engine::SceneObject* s = Owner();
    // The end operation hangs on this move rather than on the sequence, so it runs on landing; an
    // empty one is skipped.
    return engine::MoveTo({[s] { return engine::WorldTransform::Position(*s); },
                           [s](engine::Vec3 p) { engine::WorldTransform::SetPosition(*s, p); }},
                          {data_.originalPosition.x, data_.originalPosition.y, 0.f}, rotationBackDuration, this)
        .OnComplete([target, end = std::move(onComplete)] {
            if (end) end(target);
        });
}

}  // namespace gameplay
