#pragma once
// A coin flight as the reward screens ask for one.

#include "engine/core/Math.h"

namespace framework {
class SimpleEvent;
}

namespace ui {

class ICoinsAnimator {
public:
    virtual ~ICoinsAnimator() = default;
    // Flies `amount` coins from `position` (in the flight's own space, whose
    // origin is the centre of the animator's object) into the coin counter,
    // raising `onAnimationEnded` (or the animator's own ended event when none)
    // once every coin has arrived.
    virtual void PlayCoinsAnimation(engine::Vec2 position, int amount, framework::SimpleEvent* onAnimationEnded) = 0;
    // A screen point (pixels) in the flight's space.
    virtual engine::Vec2 ToFlightSpace(engine::Vec2 world) const = 0;
};

}  // namespace ui
