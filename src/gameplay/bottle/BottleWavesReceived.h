#pragma once
// The target's surface waves while liquid arrives. The handler runs on the
// source's component and acts on the target T's: each arriving stream adds
// to T's BottleDroppingLiquid; only the first of overlapping pours draws a
// new direction; the amplitude rises to waveYValues[count - 1]; a stop while
// other pours still arrive only lowers the count, the last one calms the
// surface and then lowers it.

#include <vector>

#include "engine/animation/TweenHandle.h"
#include "gameplay/bottle/BottleWaves.h"
#include "gameplay/bottle/IBottleManager.h"

namespace gameplay {

class BottleWavesReceived : public BottleWaves {
    VIALMIX_TYPE(BottleWavesReceived, BottleWaves)
public:
    // Amplitude by the number of pours arriving at once (entry 0 for one pour).
    std::vector<float> waveYValues{0.06f, 0.09f, 0.12f, 0.15f};

    struct ReceivedWiring {
        IBottleManager* bottleManager = nullptr;
        BottleController* bottleController = nullptr;  // this bottle's controller
    } wiring;

    int BottleDroppingLiquid() const { return data_.bottleDroppingLiquid; }

    void PrepareWaves(BottleController* bottle, float dropDuration, int numberOfColorsToTransfer) override;
    void StartWaves(BottleController* bottle, float dropDuration) override;
    void StopWaves(BottleController* bottle, float dropDuration) override;
    // After every level set-up: this bottle's amplitude back to 0.
    void StopWaveInstantly();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static BottleWavesReceived* Of(BottleController* bottle);
    struct Data {
        int bottleDroppingLiquid = 0;
        engine::TweenHandle waveTweener;
    } data_;
};

}  // namespace gameplay
