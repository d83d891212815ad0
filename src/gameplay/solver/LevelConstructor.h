#pragma once
// Builds solver grids from the live board: one bottle per active bottle, in
// pool order, each the layers as the player sees them (a hidden layer stays
// -1). Never fails: an empty board gives an empty grid.

#include "gameplay/bottle/IBottleManager.h"
#include "gameplay/solver/SolverHelper.h"

namespace gameplay {

class LevelConstructor {
public:
    static Grid ConstructLevel(const IBottleManager& bottleManager);
};

}  // namespace gameplay
