#pragma once
// The rise of a target's liquid when a stream reaches it. The fill is raised
// by increments, never set, so pours overlapping in one target add up: each
// raises "_FillAmount" by fill[m] - fill[m - n] over L + n·d (out-sine), m
// being the target's drawn count after adding the n layers.
//
// The drawn count (CurrentColorsInBottle) is the number of layers the fill
// height stands for: the layer count after a level set-up and after an undo,
// lowered by this bottle's own pour ends, raised as streams arrive.

#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/IBottleManager.h"

namespace gameplay {

class BottleAnimator;

class BottleFill : public engine::Component {
    VIALMIX_TYPE(BottleFill, engine::Component)
public:
    struct Wiring {
        framework::FloatVariable* lineDropDuration = nullptr;  // L
        BottleAnimator* bottleAnimator = nullptr;               // this bottle's animator
        BottleController* bottleController = nullptr;           // this bottle's controller
        IBottleManager* bottleManager = nullptr;                // level set-ups
        framework::SimpleEvent* onLastCommandUndo = nullptr;    // undo: the count catches up
    } wiring;

    int CurrentColorsInBottle() const { return data_.currentColorsInBottle; }
    void SetCurrentColorsInBottle(int value) { data_.currentColorsInBottle = value; }

    // Handler of the animator's OnReceivingTransferringLiquid (on the source's
    // fill component; acts on the target's).
    void RecalculateBottleFill(BottleController* target, float dropDuration, int numberOfColorsToTransfer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetToLayerCount();
    void OnCommandCompleted(const Command& command);
    struct Data {
        int currentColorsInBottle = 0;
    } data_;
};

}  // namespace gameplay
