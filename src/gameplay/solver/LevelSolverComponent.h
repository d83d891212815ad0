#pragma once
// The level solver as it sits in the main scene: it owns the LevelSolver,
// builds its grids from the live board, publishes background results through
// the dispatcher and raises the started/ended events. While enabled a level's
// end cancels the running search (StopTask), and the player's pour start
// (OnMakingMove, raised before any bottle changes) lets the solution follow
// the player when the pour is its next move (UpdateSolution), so a player who
// follows the hints keeps one solution instead of a fresh one per pour.

#include <memory>

#include "engine/core/Component.h"
#include "framework/events/IntIntEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/IBottleManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/solver/HeuristicAdjustmentsVariable.h"
#include "gameplay/solver/LevelSolver.h"

namespace gameplay {

class LevelSolverComponent : public engine::Component {
    VIALMIX_TYPE(LevelSolverComponent, engine::Component)
public:
    static constexpr float kDefaultMaxSolvingDuration = 5.f;

    LevelManager* levelManager = nullptr;
    IBottleManager* bottleManager = nullptr;
    HeuristicAdjustmentsVariable* heuristicAdjustments = nullptr;
    framework::FloatVariable* maxSolvingDuration = nullptr;  // unset: kDefaultMaxSolvingDuration
    framework::IntIntEvent* onMakingMove = nullptr;
    framework::SimpleEvent* onStartedSolving = nullptr;
    framework::SimpleEvent* onEndedSolving = nullptr;

    // Made when the component wakes; null before.
    LevelSolver* Solver() { return solver_.get(); }
    Grid LiveGrid() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<LevelSolver> solver_;
};

}  // namespace gameplay
