#pragma once
// The level solver behind hints, stuck detection, the inversion tutorial and
// the developer tools. Game-facing state (the solution, the grid it belongs
// to, the flags) is touched on the main thread only.
//
// Background searches: each one owns its grid, its copy of the heuristic, its
// cancel flag and its result. Starting a new search cancels the previous one
// (cooperatively; it stops at its next node); a finished search hands its
// result to the main thread through `postToMain`, and the result is applied
// only if that search is still the newest. `IsSolving` and `HintPressed` are
// those of the newest search.

#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/HeuristicAdjustment.h"
#include "gameplay/solver/Move.h"
#include "gameplay/solver/PriorityQueue.h"
#include "gameplay/solver/SolverHelper.h"
#include "gameplay/solver/SolverSearch.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace gameplay {

// Answer of a bounded search: proven either way, or out of time (unproven).
enum class Solvability { Solvable, Unsolvable, TimedOut };

class LevelSolver {
public:
    using PostToMain = std::function<void(std::function<void()>)>;

    // Wiring, all optional. Events are raised on the main thread.
    struct Hooks {
        std::function<Grid()> constructLiveGrid;                    // the live board as a grid
        std::function<std::optional<Grid>(int level)> constructLevel;  // a level by number (nullopt: none)
        std::function<void(const std::vector<Move>&)> onLevelSolved;
        std::function<void()> onStartedSolving;
        std::function<void()> onEndedSolving;
    };

    // `postToMain` must be callable from any thread and run the action later
    // on the main thread (the dispatcher).
    LevelSolver(PostToMain postToMain, Hooks hooks);
    // Cancels every running search and waits for its thread.
    ~LevelSolver();
    LevelSolver(const LevelSolver&) = delete;
    LevelSolver& operator=(const LevelSolver&) = delete;

    void SetHeuristicAdjustments(HeuristicAdjustmentSet set) { adjustments_ = std::move(set); }
    // Time limit of a background search, in seconds, applied once the hint is pressed.
    void SetMaxSolvingDuration(float seconds) { maxSolvingDuration_ = seconds; }

    // Starts a background search of the live board unless the board is
    // exactly the one last searched. selectedBottleIndex >= 0 restricts the
    // first pour to that bottle.
    void SolveCurrentAsync(bool inTime, int selectedBottleIndex);
    // The next pour to play; nullopt when there is no solution.
    std::optional<Move> GetNextMove() const;
    // The solution in reverse play order, trimmed first if not yet trimmed.
    const std::vector<Move>& Solution();
    // Rebuilds the live grid; true when it equals the grid last searched.
    bool IsPerfectCopyPosition();
    // Forgets the grid last searched, so the next SolveCurrentAsync searches.
    void ResetGrid() { currentGrid_.reset(); }
    // Every valid pour on the live board with its priority.
    PriorityQueue<Move> GetCurrentGridAvailableMoves();
    // Bounded search of `grid` on the caller's thread.
    Solvability IsSolvableGrid(const Grid& grid, float maxSolvingDuration);

    // Searches on the caller's thread (the idle hint); see SolveThisLevel.
    void SolveExtendedHint(bool inTime, int selectedBottleIndex);
    // The idle hint's own solve of the live board on the caller's thread,
    // stopped after `budgetSeconds`: the first pour of a complete solution
    // (from the lifted bottle when selectedBottleIndex >= 0), or nullopt when
    // there is none or the budget cut the search. It leaves the hint
    // button's solution, grid and flags alone.
    std::optional<Move> SolveIdleHint(int selectedBottleIndex, float budgetSeconds);
    // Live solves on the caller's thread: the solution is trimmed and
    // onLevelSolved raised when a complete solution is found (not when cut
    // at the time limit, which leaves the partial path in the solution).
    void SolveThisLevel(bool inTime);
    void SolveThisLevelForSelected(bool inTime, int index);
    // Solves a level by number with the given weights; nothing is trimmed or
    // raised. Returns whether it was solved.
    bool SolveLevel(int level, const HeuristicAdjustment& adjustment);

    void StopSolving() { solverStopped_->store(true); }
    void ClearStopSolving() { solverStopped_->store(false); }

    // Developer solves. The chain solves levels by number from CurrentLevel()
    // upward on one worker thread, with the smallest stored weight set, until
    // the level before MaxLevelToSolve(), the first level without a solution
    // or a record, or StopSolving(). Each step is reported on the main thread
    // (through postToMain), and CurrentLevel() follows it there. While the
    // chain runs nothing else may solve on this instance: Solve and
    // SolveActiveLevel refuse (false), and a second chain is not started.
    enum class ChainStatus { Solved, Unsolvable, NoRecord, Stopped, Finished };
    struct ChainStep {
        int level = 0;
        ChainStatus status = ChainStatus::Solved;
        int moves = 0;  // the solution's pours (Solved only)
    };
    using ChainReport = std::function<void(const ChainStep&)>;
    void SetChainReport(ChainReport report) { chainReport_ = std::move(report); }
    void SetCurrentLevel(int level) { currentLevel_ = level; }
    int CurrentLevel() const { return currentLevel_; }
    void SetMaxLevelToSolve(int level) { maxLevelToSolve_ = level; }
    int MaxLevelToSolve() const { return maxLevelToSolve_; }
    bool IsSolvingAll() const { return chainRunning_->load(); }
    // Starts the chain; false when one is already running.
    bool SolveAll();
    // Clears the stop, then SolveLevel(CurrentLevel()) with the weights in use.
    bool Solve();
    // Clears the stop, then SolveThisLevel(false) on the caller's thread.
    bool SolveActiveLevel();
    // Clears the stop, then SolveAll().
    bool SolveAllLevels();
    void TrimMoves();
    // The level ended: cancels the running search; no end event is raised.
    void StopTask();
    // The player starts the pour move1 -> move2: when it is the solution's
    // next move on the grid it was computed for, the solution follows it.
    void UpdateSolution(int move1, int move2);

    bool IsSolving() const { return isSolving_.load(); }
    bool HintPressed() const;
    void SetHintPressed(bool pressed);
    bool IsTimeLimitReached() const { return isTimeLimitReached_.load(); }
    Heuristic& GetHeuristic() { return heuristic_; }
    const std::optional<Grid>& CurrentGrid() const { return currentGrid_; }

    // Blocks until every background thread has ended (tests, shutdown).
    void WaitForSearches();

private:
    struct Search;

    void PublishFromSearch(const std::shared_ptr<Search>& search);
    void ReapFinishedThreads();
    void ApplyMinimumAdjustment(Heuristic& heuristic) const;
    // Stop flag and time limit of a live solve on the main thread.
    SearchOptions MainThreadOptions(bool inTime) const;
    void StoreLiveResult(const Grid& grid, SearchOutcome outcome, std::vector<Move> solution);

    PostToMain postToMain_;
    Hooks hooks_;
    HeuristicAdjustmentSet adjustments_;
    float maxSolvingDuration_ = 5.0f;
    Heuristic heuristic_;

    std::vector<Move> solution_;
    std::optional<Grid> solutionGrid_;  // the grid solution_ starts from
    bool movesTrimmed_ = false;
    std::optional<Grid> currentGrid_;
    Grid newGrid_;

    std::atomic<bool> isSolving_{false};
    std::atomic<bool> isTimeLimitReached_{false};
    std::shared_ptr<std::atomic<bool>> solverStopped_ = std::make_shared<std::atomic<bool>>(false);

    void RunChain(const Heuristic& heuristic, int firstLevel, int maxLevelToSolve);

    int currentLevel_ = 1;
    int maxLevelToSolve_ = 3001;
    ChainReport chainReport_;
    std::shared_ptr<std::atomic<bool>> chainRunning_ = std::make_shared<std::atomic<bool>>(false);
    std::thread chainThread_;

    std::shared_ptr<Search> newest_;
    unsigned long long generation_ = 0;
    struct Worker {
        std::shared_ptr<Search> search;
        std::thread thread;
    };
    std::vector<Worker> workers_;
    // Lets actions queued to the main thread tell whether the solver still exists.
    std::shared_ptr<LevelSolver*> alive_ = std::make_shared<LevelSolver*>(this);
};

}  // namespace gameplay
