#pragma once
// Base of the two wave components, which shake a liquid surface through its
// "_Wave" vector (x density, y amplitude, z direction ±1). A wave of duration
// D rises over create·D, holds for update·D and falls over stop·D: the fall
// (StopWaves) is called (create + update)·D after StartWaves.

#include "engine/core/Component.h"
#include "engine/animation/Ease.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/BottleController.h"

namespace gameplay {

class BottleAnimator;

class BottleWaves : public engine::Component {
    VIALMIX_TYPE(BottleWaves, engine::Component)
public:
    static constexpr float DEFAULT_PERCENT = 0.33f;
    static constexpr const char* WRONG_PERCENTS_WARNING =
        "Bottle waves received script has wrong percents set. Automatically set to default.";

    engine::Ease waveEaseType = engine::Ease::InOutSine;
    float createWavesTimePercent = 0.3f;
    float updateWavesTimePercent = 0.4f;
    float stopWavesTimePercent = 0.3f;

    struct Wiring {
        framework::FloatVariable* lineDropDuration = nullptr;  // L
        BottleAnimator* bottleAnimator = nullptr;              // this bottle's animator
    } waves;

    // Fractions adding up to more than 1 become DEFAULT_PERCENT each, with the warning.
    void CheckValues();

    // Flips the bottle's wave direction at random (equal chance).
    virtual void SetDirection(BottleController* bottle);
    virtual void PrepareWaves(BottleController* bottle, float dropDuration, int numberOfColorsToTransfer);
    virtual void StartWaves(BottleController* bottle, float dropDuration);
    virtual void StopWaves(BottleController* bottle, float dropDuration) = 0;

protected:
    void OnEnable() override { CheckValues(); }
    static engine::Vec4& Wave(BottleController* bottle) { return bottle->GetBottle()->Graphics().wave; }
    float LineDrop() const { return waves.lineDropDuration ? waves.lineDropDuration->Value() : 0.f; }
};

}  // namespace gameplay
