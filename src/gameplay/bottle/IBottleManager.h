#pragma once
// The board as the display, the solver, the hints and the tools see it.

#include <vector>

#include "framework/events/Action.h"

namespace gameplay {

class BottleController;

class IBottleManager {
public:
    virtual ~IBottleManager() = default;
    // Raised after a level's bottles are set up (add and remove listeners here).
    virtual framework::Action<>& OnBottlesInitialized() = 0;
    // Raised with (pool, active count) when the bottles must be laid out again.
    virtual framework::Action<const std::vector<BottleController*>&, int>& OnBottlesRepositioning() = 0;
    // The fixed pool; index = the bottle's index on the board and in saved state.
    virtual const std::vector<BottleController*>& BottleControllers() const = 0;
    // The first ActiveBottles() of the pool are in play.
    virtual int ActiveBottles() const = 0;
    virtual void GiveExtraBottle() = 0;
};

}  // namespace gameplay
