#pragma once
// Tunes the solver's weights, a developer tool: each pass draws a weight set
// unlike every stored one, solves a range of levels with it and stores it
// with its averages (pours and seconds per level of the range) in the collection
// from which live solves take the best. Passes run on one worker thread, on
// a solver of the tool's own, so the game's solver is never disturbed; each
// finished pass is stored on the main thread through the dispatcher.

#include <atomic>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Component.h"
#include "gameplay/solver/HeuristicAdjustment.h"
#include "gameplay/solver/HeuristicAdjustmentsVariable.h"
#include "gameplay/solver/SolverHelper.h"

namespace gameplay {

class HeuristicAdjuster : public engine::Component {
    VIALMIX_TYPE(HeuristicAdjuster, engine::Component)
public:
    // Draw range: x included, y excluded; x itself when y is not above x.
    struct Range {
        int x = 0, y = 0;
    };
    // Tries before a pass gives up finding a set unlike the stored ones.
    static constexpr int kMaxDraws = 10000;

    HeuristicAdjuster() = default;
    ~HeuristicAdjuster() override;

    bool autoAdjust = true;  // kept for the inspector; not read
    int startLevel = 100;
    int maxLevel = 200;      // included
    Range splitColorRange{20, 41};
    Range firstBottleEmptinessRange{2, 11};
    Range hasOtherColorRange{8, 23};
    Range hasSameColorRange{1, 7};
    Range positionPriorityRange{0, 9};
    HeuristicAdjustmentsVariable* adjustments = nullptr;
    // A level's start grid by number (nullopt: no such level); called on the
    // worker thread, so it must only read.
    std::function<std::optional<Grid>(int level)> constructLevel;
    // Told on the main thread of every stored set.
    std::function<void(const HeuristicAdjustment&)> onPassStored;

    // Starts tuning on the worker thread; false when it already runs.
    bool StartAutoAdjusting();
    // Asks the worker to stop; the pass it is in is dropped.
    void StopAdjusting() { shouldStop_.store(true); }
    bool IsAdjusting() const { return running_.load(); }

    // One pass on the caller's thread against `stored`: a new set with its
    // averages over the levels solved, or nullopt when stopped, when no new
    // set could be drawn, or when the range is empty (start == max).
    std::optional<HeuristicAdjustment> RunPass(const HeuristicAdjustmentSet& stored);
    // A set with all four weights and positionPriority unlike any stored
    // one; nullopt after kMaxDraws tries.
    std::optional<HeuristicAdjustment> GenerateParameters(const HeuristicAdjustmentSet& stored);
    static bool ContainsParamsValues(const HeuristicAdjustmentSet& stored, const HeuristicAdjustment& drawn);
    void Seed(unsigned seed) { random_.seed(seed); }
    // Levels the last pass solved (or tried: a missing one counts, with no pours).
    int LevelsMeasured() const { return levelsMeasured_; }

protected:
    void OnDestroy() override;

private:
    int Draw(const Range& range);
    void AdjustValues(engine::Handle<HeuristicAdjuster> self, HeuristicAdjustmentSet stored);

    std::atomic<bool> shouldStop_{false};
    std::atomic<bool> running_{false};
    std::thread worker_;
    std::mt19937 random_{std::random_device{}()};
    int levelsMeasured_ = 0;
};

}  // namespace gameplay
