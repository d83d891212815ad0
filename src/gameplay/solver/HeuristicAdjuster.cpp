/*
 * Searches for better solver weights by trial on a worker thread. StartAutoAdjusting copies the
 * stored sets and starts AdjustValues, which repeats RunPass until it returns nothing or a stop is
 * asked for. Each pass draws new weights, solves the level range with them and averages the
 * results. A finished set goes into the worker's own copy and, through the dispatcher, into the
 * shared collection. The atomic stop flag is shared by the loop, the pass and the search options.
 */
#include "gameplay/solver/HeuristicAdjuster.h"

#include <chrono>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/EngineLog.h"
#include "framework/runtime/Dispatcher.h"
#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(HeuristicAdjuster);

int HeuristicAdjuster::Draw(const Range& range) {
    // The standard distribution includes both ends and requires them in order, hence this test and
    // the y - 1 below: {20, 41} draws 20 to 40.
    if (range.y <= range.x) return range.x;
    return std::uniform_int_distribution<int>(range.x, range.y - 1)(random_);
}

bool HeuristicAdjuster::ContainsParamsValues(const HeuristicAdjustmentSet& stored, const HeuristicAdjustment& drawn) {
    // Only the weights are compared. A fresh draw has no averages yet, so comparing whole sets
    // would miss a repeat of a measured one.
    for (const HeuristicAdjustment& a : stored.Items())
        if (a.splitColor == drawn.splitColor && a.firstBottleEmptiness == drawn.firstBottleEmptiness &&
            a.hasOtherColor == drawn.hasOtherColor && a.hasSameColor == drawn.hasSameColor &&
            a.positionPriority == drawn.positionPriority)
            return true;
    return false;
}

std::optional<HeuristicAdjustment> HeuristicAdjuster::GenerateParameters(const HeuristicAdjustmentSet& stored) {
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        HeuristicAdjustment drawn;
        drawn.splitColor = Draw(splitColorRange);
        drawn.firstBottleEmptiness = Draw(firstBottleEmptinessRange);
        drawn.hasOtherColor = Draw(hasOtherColorRange);
        drawn.hasSameColor = Draw(hasSameColorRange);
        // Running sums from the last entry down: the first slot weighs most.
        int sum = 0;
        // Draws of 2, 5, 0 and 8 give {15, 7, 7, 2}. With no negative draws, no entry is larger
        // than the one before it.
        for (int k = 3; k >= 0; --k) {
            sum += Draw(positionPriorityRange);
            drawn.positionPriority[static_cast<size_t>(k)] = sum;
        }
        if (!ContainsParamsValues(stored, drawn)) return drawn;
    }
    return std::nullopt;
}

std::optional<HeuristicAdjustment> HeuristicAdjuster::RunPass(const HeuristicAdjustmentSet& stored) {
    levelsMeasured_ = 0;
    if (startLevel == maxLevel) return std::nullopt;
    std::optional<HeuristicAdjustment> adjustment = GenerateParameters(stored);
    if (!adjustment) {
        engine::LogWarning("Heuristic tuning: no weight set left to draw in the ranges");
        return std::nullopt;
    }
    Heuristic heuristic;
    heuristic.SetValues(*adjustment);
    SearchOptions options;
    options.stopped = &shouldStop_;
    double moves = 0, seconds = 0;
    for (int level = startLevel; level <= maxLevel; ++level) {
        if (shouldStop_.load()) return std::nullopt;
        std::optional<Grid> grid = constructLevel ? constructLevel(level) : std::nullopt;
        // Counted before the grid is checked, so a missing level still lowers the averages: 90
        // pours over 4 levels, one of them missing, give 22.5.
        ++levelsMeasured_;
        if (!grid) {
            // Counted with no pours, as a level without a solution is.
            engine::LogError("Error when constructing the level " + std::to_string(level));
            continue;
        }
        // The time covers the search and the trimming. An unsolved level adds its seconds but no
        // pours.
        const auto start = std::chrono::steady_clock::now();
        VisitedPositions visited;
        std::vector<Move> solution;
        const SearchOutcome outcome = RunSearch(*grid, heuristic, visited, solution, options);
        if (outcome == SearchOutcome::Solved) TrimMoves(*grid, solution);
        else solution.clear();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        moves += static_cast<double>(solution.size());
    }
    // A stop during the last level is not seen by the check at the head of the loop; without this
    // one, a pass cut short would be averaged as if complete.
    if (shouldStop_.load()) return std::nullopt;
    adjustment->moves = static_cast<float>(moves / levelsMeasured_);
    adjustment->duration = static_cast<float>(seconds / levelsMeasured_);
    return adjustment;
}

bool HeuristicAdjuster::StartAutoAdjusting() {
    if (running_.load()) return false;
    // A worker that has finished stays joinable until joined, and assigning a new thread over a
    // joinable one terminates the program.
    if (worker_.joinable()) worker_.join();
    shouldStop_.store(false);
    // Raised before the thread exists, so a second call is turned away even if the worker has not
    // begun.
    running_.store(true);
    // Copied on the caller's thread, so the worker does not have to read the shared collection
    // while others change it.
    HeuristicAdjustmentSet stored = adjustments ? adjustments->Set() : HeuristicAdjustmentSet();
    try {
        worker_ = std::thread([this, self = engine::Handle<HeuristicAdjuster>(this), stored = std::move(stored)] {
            AdjustValues(self, stored);
        });
    } catch (const std::system_error& e) {
        running_.store(false);
        engine::LogError(std::string("Heuristic tuning: ") + e.what());
        return false;
    }
    return true;
}

void HeuristicAdjuster::AdjustValues(engine::Handle<HeuristicAdjuster> self, HeuristicAdjustmentSet stored) {
    while (!shouldStop_.load()) {
        std::optional<HeuristicAdjustment> found = RunPass(stored);
        if (!found) break;
        // Added here at once, so the next draw avoids this set even if the main thread has not yet
        // run the job below.
        stored.Add(*found);
        // The job may run after the component is gone, so it goes through the handle and does
        // nothing if that no longer resolves.
        framework::Dispatcher::RunOnMain([self, found = *found] {
            HeuristicAdjuster* tool = self.Get();
            if (!tool) return;
            if (tool->adjustments) {
                // A new collection, so the change is stored with the game data.
                auto set = std::make_shared<HeuristicAdjustmentSet>(tool->adjustments->Set());
                set->Add(found);
                tool->adjustments->SetValue(set);
            }
            if (tool->onPassStored) tool->onPassStored(found);
        });
    }
    running_.store(false);
}

void HeuristicAdjuster::OnDestroy() {
    // The flag must go up before the join, which would otherwise wait for the tuning loop to end
    // by itself. The joinable test lets this run twice, from the engine's hook and from the
    // destructor.
    shouldStop_.store(true);
    if (worker_.joinable()) worker_.join();
}

// Destroying a thread that is still joinable terminates the program, so the worker is joined here
// too, before the members it uses go away.
HeuristicAdjuster::~HeuristicAdjuster() { OnDestroy(); }

}  // namespace gameplay
