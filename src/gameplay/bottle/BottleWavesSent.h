#pragma once
// The source's surface waves while it tilts: direction +1 for a pour from the
// left lip, -1 from the right; amplitude rising to END_Y_WAVE_SEND over
// create·D (D = L + R + n·d) with a density that follows the pivot's tilt
// through waveDensity; it falls again from (create + update)·D on.

#include "engine/animation/AnimationCurve.h"
#include "gameplay/bottle/BottleWaves.h"

namespace gameplay {

class BottleWavesSent : public BottleWaves {
    VIALMIX_TYPE(BottleWavesSent, BottleWaves)
public:
    engine::AnimationCurve waveDensity = engine::AnimationCurve::Linear(0.f, 1.f, 90.f, 3.f);  // tilt → density

    void SetDirection(BottleController* bottle) override;
    void PrepareWaves(BottleController* bottle, float dropDuration, int numberOfColorsToTransfer) override;
    void StartWaves(BottleController* bottle, float dropDuration) override;
    void StopWaves(BottleController* bottle, float dropDuration) override;

protected:
    // The sending side's fractions are taken as they are.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gameplay
