#pragma once
// The visible pour of this bottle S into a target T, and the moment it ends.
//
// On S's OnTransferStarted(T, n, end) (T already holds the n layers): S is
// hung under its pivot at the lip on T's side of the screen, flies over T
// (pivot at T's bottom x, T's lip height + WATER_POUR_DISTANCE) while tilting
// to θ0 over R; once it has landed it tilts on to θ1 over n·d + L while its
// liquid sinks along the fill and scale curves and the stream runs
// (OnStartPouringLiquid); after a hold of E it returns upright to its resting
// place over B, and only on landing calls end(T): the end operation runs
// exactly once, R + n·d + L + E + B after the pour started. A pour that
// empties S hides its liquid from the end of the hold until after the end
// operation.
//
// With c = S's layer count and k = 4 - c: θ0 = tilt[k], θ1 = tilt[k + n]
// (Bottle::RotationValues). A left pour turns counter-clockwise (+θ), a
// right pour clockwise (-θ).

#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene2d/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/animation/TweenHandle.h"
#include "framework/events/Action.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/LineCallbackData.h"

namespace gameplay {

class BottleDisplay;

class BottleAnimator : public engine::Component {
    VIALMIX_TYPE(BottleAnimator, engine::Component)
public:
    // Editor values.
    engine::AnimationCurve scaleMultiplierCurve;  // tilt angle → "_ScaleMultiplier"
    engine::AnimationCurve fillAmountCurve;       // tilt angle → "_FillAmount"
    float rotationDuration = 0.3f;      // R: flight over the target and first tilt
    float rotationBackDuration = 0.3f;  // B: flight back and return upright
    float dropDuration = 0.2f;          // d: pouring time per layer
    engine::Vec3 bottleBottomPoint;     // local: where the stream lands and the flight aims

    struct Wiring {
        engine::Camera* camera = nullptr;
        BottleController* bottleController = nullptr;
        BottleDisplay* bottleDisplay = nullptr;
        framework::FloatVariable* lineDropDuration = nullptr;     // L
        framework::FloatVariable* lineDropEndDuration = nullptr;  // E
        engine::SceneObject* rotationPoint = nullptr;    // this bottle's pivot (not under the bottle)
        engine::SceneObject* bottlesPoolPoint = nullptr; // the parent of the bottles at rest
    } wiring;

    // (source, R + n·d, n) when the flight and tilt begin.
    framework::Action<BottleController*, float, int> OnSendingTransferringLiquid;
    // (target, n·d, n) when the stream's front reaches the target's surface.
    framework::Action<BottleController*, float, int> OnReceivingTransferringLiquid;
    // (n·d, record, callback raising OnReceivingTransferringLiquid) when the pour phase begins.
    framework::Action<float, const LineCallbackData&, std::function<void(const LineCallbackData&)>>
        OnStartPouringLiquid;

    // Handler of OnTransferStarted: the whole animation of a pour into `target`.
    void MoveBottleController(BottleController* target, int numberOfColorsToTransfer,
                              BottleController::EndOperation onComplete);
    // Takes the resting position the display recorded for this bottle.
    void SetOriginalPosition();

    std::pair<engine::AnimationCurve, engine::AnimationCurve> GetAnimationCurves() const {
        return {scaleMultiplierCurve, fillAmountCurve};
    }
    void SetAnimationCurves(engine::AnimationCurve scaleMultiplier, engine::AnimationCurve fillAmount);
    // R and B become `rotationDuration`, d `dropDuration`; `movingDuration` is not used.
    void SetAnimationVariables(float movingDuration, float rotationDuration, float dropDuration);

    engine::SceneObject* RotationPoint() const { return wiring.rotationPoint; }
    BottleController* GetBottleController() const { return wiring.bottleController; }
    // The lip chosen for the running (or last) pour is the left one.
    bool IsLeftPoint() const { return data_.isLeftPoint; }
    engine::Vec2 OriginalPosition() const { return data_.originalPosition; }
    // World position of this bottle's bottom point.
    engine::Vec3 BottomPointWorld() const;
    float LineDropDuration() const;
    float LineDropEndDuration() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseRotationPoint(BottleController* bottlePourIn, BottleController* bottlePourOut);
    void SetParent();
    void RotateBottle(BottleController* target, int n, BottleController::EndOperation onComplete);
    engine::Routine CallTransferLiquid(LineCallbackData data, float dropDuration);
    void TransferLiquid(const LineCallbackData& data);
    engine::Routine EndLiquidTransfer(BottleController* target, int n, BottleController::EndOperation onComplete);
    void RotateBottleBack(BottleController* target, bool isBottleEmpty, BottleController::EndOperation onComplete);
    engine::TweenHandle MoveBottleBack(BottleController* target, BottleController::EndOperation onComplete);
    Bottle& OwnBottle() const { return *wiring.bottleController->GetBottle(); }

    struct Data {
        engine::Vec2 originalPosition;
        bool bottlePositionSet = false;
        bool isLeftPoint = false;
        int layersAtStart = 0;
    } data_;
};

}  // namespace gameplay
