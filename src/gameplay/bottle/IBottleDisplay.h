#pragma once
// What the board needs from the bottles' layout and skin configuration
// (implemented by the display and the configuration manager).

#include "engine/core/Math.h"

namespace gameplay {

class BottleController;

class IBottleDisplay {
public:
    virtual ~IBottleDisplay() = default;
    // Makes pool entry `index` visible at its place.
    virtual void ShowBottle(int index) = 0;
    // Bottles in play while a developer position is shown.
    virtual int CustomPositionActiveBottles() const = 0;
    // The bottle's resting (home) position in the layout.
    virtual engine::Vec3 GetBottlePosition(const BottleController& bottle) const = 0;
};

class IBottleConfigurator {
public:
    virtual ~IBottleConfigurator() = default;
    // Dresses pool entry `index` in bottle skin `model`.
    virtual void SetBottleConfiguration(int index, int model) = 0;
};

}  // namespace gameplay
