/*
 * Copies the shown layers of the pool's leading active bottles into a grid.
 */
#include "gameplay/solver/LevelConstructor.h"

#include "gameplay/bottle/BottleController.h"

namespace gameplay {

Grid LevelConstructor::ConstructLevel(const IBottleManager& bottleManager) {
    Grid grid;
    const auto& pool = bottleManager.BottleControllers();
    // Clamped to the pool, so a count of 5 over 4 bottles reads 4.
    const int active = std::min<int>(bottleManager.ActiveBottles(), static_cast<int>(pool.size()));
    grid.reserve(static_cast<size_t>(std::max(active, 0)));
    for (int i = 0; i < active; ++i) grid.push_back(pool[static_cast<size_t>(i)]->Layers().shown);
    return grid;
}

}  // namespace gameplay
