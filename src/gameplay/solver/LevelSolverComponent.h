#pragma once
// The level solver as it sits in the main scene: it owns the LevelSolver,
// builds its grids from the live board, publishes background results through
// the dispatcher and raises the started/ended events. While enabled a level's
// end cancels the running search (StopTask), and the player's pour start
// (OnMakingMove, raised before any bottle changes) lets the solution follow
// the player when the pour is its next move (UpdateSolution), so a player who
// follows the hints keeps one solution instead of a fresh one per pour.
//
// With auto-solve on (a developer setting) every board is solved on the main
// thread as soon as its bottles are laid out, and a complete solution is
// raised through onLevelSolved. Given the level set, levels can be solved by
// number (the developer solves).

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "framework/events/IntIntEvent.h"
#include "framework/events/LevelSolvedEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/IBottleManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelsLoader.h"
#include "gameplay/solver/GridPositionsVariable.h"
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
    framework::LevelSolvedEvent* onLevelSolved = nullptr;
    LevelsLoader* levelsLoader = nullptr;  // unset: no level can be solved by number
    bool autoSolve = false;

    // Opens the level set for solves by number; call it on the main thread
    // before any (the set is read lazily, and only once it is set up).
    void PrepareLevels();
    // Start grids of levels by number, for any thread once PrepareLevels ran
    // (nullopt before, or for a level that does not read).
    std::function<std::optional<Grid>(int)> LevelGrids() const;

    // Turns auto-solve on or off while the component runs.
    void SetAutoSolve(bool on);
    bool AutoSolveEnabled() const { return autoSolveEnabled_; }

    // Made when the component wakes; null before.
    LevelSolver* Solver() { return solver_.get(); }
    Grid LiveGrid() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeAutoSolve();
    void UnsubscribeAutoSolve();

    std::unique_ptr<LevelSolver> solver_;
    bool autoSolveEnabled_ = false;
    std::shared_ptr<const LevelsDeserialization*> levels_ = std::make_shared<const LevelsDeserialization*>(nullptr);
    GridPositionsVariable lostPositions_;  // held for a lost-position cache; unused
};

}  // namespace gameplay
