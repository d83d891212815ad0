#pragma once
// What the pour animation hands to the stream and back: the target, the
// layers poured, the pouring time (n·d seconds), the final tilt with its sign
// inverted (degrees) and the source's end operation.

#include "gameplay/bottle/BottleController.h"

namespace gameplay {

class LineCallbackData {
public:
    LineCallbackData(BottleController* bottleController, int numberOfColorsToTransfer, float dropDuration,
                     float angleValue, BottleController::EndOperation onComplete)
        : bottleController_(bottleController),
          numberOfColorsToTransfer_(numberOfColorsToTransfer),
          dropDuration_(dropDuration),
          angleValue_(angleValue),
          onComplete_(std::move(onComplete)) {}

    BottleController* GetBottleController() const { return bottleController_; }
    int NumberOfColorsToTransfer() const { return numberOfColorsToTransfer_; }
    float DropDuration() const { return dropDuration_; }
    float AngleValue() const { return angleValue_; }
    const BottleController::EndOperation& OnComplete() const { return onComplete_; }

private:
    BottleController* bottleController_;
    int numberOfColorsToTransfer_;
    float dropDuration_;
    float angleValue_;
    BottleController::EndOperation onComplete_;
};

}  // namespace gameplay
