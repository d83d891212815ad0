#include "gameplay/solver/LevelSolver.h"
#include "gameplay/solver/BoardGenerator.h"
#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace gameplay {
namespace {

using namespace std::chrono_literals;

// Stands in for the dispatcher: any thread queues, the test thread drains.
class MainQueue {
public:
    void Post(std::function<void()> f) {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(f));
    }
    void Drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(actions_);
        }
        for (auto& f : now) f();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

class LevelSolverTest : public ::testing::Test {
protected:
    LevelSolverTest() : solver(MakeSolver()) {}

    std::unique_ptr<LevelSolver> MakeSolver() {
        LevelSolver::Hooks hooks;
        hooks.constructLiveGrid = [this] { return live; };
        hooks.onLevelSolved = [this](const std::vector<Move>& s) { solvedWith.push_back(s); };
        hooks.onStartedSolving = [this] { ++started; };
        hooks.onEndedSolving = [this] { ++ended; };
        return std::make_unique<LevelSolver>([this](std::function<void()> f) { queue.Post(std::move(f)); },
                                             std::move(hooks));
    }
    // Drains the main queue until the newest search has been published.
    bool WaitUntilIdle(std::chrono::milliseconds limit = 20s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (solver->IsSolving() && std::chrono::steady_clock::now() < end) {
            queue.Drain();
            std::this_thread::sleep_for(1ms);
        }
        return !solver->IsSolving();
    }
    void Settle() {
        solver->WaitForSearches();
        queue.Drain();
    }

    Grid easy = {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Grid endless = [] {
        std::mt19937 rng(7);
        return testing::EndlessBoard(rng, 12, 3);  // searches for well over 3 s
    }();
    Grid live = easy;
    MainQueue queue;
    std::vector<std::vector<Move>> solvedWith;
    int started = 0, ended = 0;
    std::unique_ptr<LevelSolver> solver;
};

TEST_F(LevelSolverTest, BackgroundSolvePublishesOnMainThreadOnly) {
    solver->SolveCurrentAsync(true, -1);
    EXPECT_TRUE(solver->IsSolving());
    solver->WaitForSearches();
    EXPECT_TRUE(solvedWith.empty());  // nothing reaches game state before the drain
    EXPECT_TRUE(solver->IsSolving());
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_EQ(solvedWith.size(), 1u);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(solvedWith[0].size(), 8u);
    ASSERT_TRUE(solver->GetNextMove());
    EXPECT_EQ(solver->GetNextMove()->Bottle1, 0);
    EXPECT_EQ(solver->GetNextMove()->Bottle2, 2);

    // Unchanged board: no new search; after ResetGrid it searches again.
    solver->SolveCurrentAsync(true, -1);
    EXPECT_EQ(started, 1);
    solver->ResetGrid();
    solver->SolveCurrentAsync(true, -1);
    EXPECT_EQ(started, 2);
    ASSERT_TRUE(WaitUntilIdle());
}

TEST_F(LevelSolverTest, NewSearchNeverPublishesTheOldBoardsMove) {
    live = endless;
    solver->SolveCurrentAsync(true, -1);
    std::this_thread::sleep_for(20ms);
    live = easy;
    solver->SolveCurrentAsync(true, -1);
    ASSERT_TRUE(WaitUntilIdle());
    Settle();
    ASSERT_EQ(solvedWith.size(), 1u);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(SolverHelper::ReplaysToSolved(easy, solver->Solution()));
    EXPECT_EQ(solver->CurrentGrid(), easy);
}

TEST_F(LevelSolverTest, CancelledSearchRaisesNoEndEvent) {
    live = endless;
    solver->SolveCurrentAsync(true, -1);
    std::this_thread::sleep_for(10ms);
    solver->StopTask();
    Settle();
    EXPECT_FALSE(solver->IsSolving());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(solvedWith.empty());
    EXPECT_FALSE(solver->GetNextMove());
}

TEST_F(LevelSolverTest, TimeLimitArmsOnlyAfterHintPress) {
    live = endless;
    solver->SetMaxSolvingDuration(0.0f);
    solver->SolveCurrentAsync(true, -1);
    std::this_thread::sleep_for(100ms);
    queue.Drain();
    EXPECT_TRUE(solver->IsSolving());  // past the limit, but the hint was not pressed
    solver->SetHintPressed(true);
    EXPECT_TRUE(solver->HintPressed());
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(solver->IsTimeLimitReached());
    EXPECT_FALSE(solver->HintPressed());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(solvedWith.empty());  // a cut path is not a solution

    // Pressed at once: the cut comes at the limit counted from the start.
    solver->SetMaxSolvingDuration(0.3f);
    solver->ResetGrid();
    const auto start = std::chrono::steady_clock::now();
    solver->SolveCurrentAsync(true, -1);
    solver->SetHintPressed(true);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_TRUE(solver->IsTimeLimitReached());
}

TEST_F(LevelSolverTest, UpdateSolutionFollowsOnlyTheNextMove) {
    solver->SolveCurrentAsync(false, -1);
    ASSERT_TRUE(WaitUntilIdle());
    const size_t n = solver->Solution().size();
    solver->UpdateSolution(1, 3);  // not the next move
    EXPECT_EQ(solver->Solution().size(), n);
    solver->UpdateSolution(0, 2);
    EXPECT_EQ(solver->Solution().size(), n - 1);
    Grid after = easy;
    SolverHelper::SetMove(0, 2, after);
    EXPECT_EQ(solver->CurrentGrid(), after);
}

TEST_F(LevelSolverTest, MainThreadSolvesAndBoundedCheck) {
    solver->SolveThisLevel(false);
    ASSERT_EQ(solvedWith.size(), 1u);
    EXPECT_EQ(solver->GetNextMove()->Bottle1, 0);

    // Restricted to a bottle: the first pour comes from it; a bottle without
    // a valid pour gives no solution.
    solver->SolveThisLevelForSelected(false, 1);
    ASSERT_TRUE(solver->GetNextMove());
    EXPECT_EQ(solver->GetNextMove()->Bottle1, 1);
    EXPECT_TRUE(SolverHelper::ReplaysToSolved(easy, solver->Solution()));
    solver->SolveThisLevelForSelected(false, 2);
    EXPECT_FALSE(solver->GetNextMove());

    EXPECT_EQ(solver->GetCurrentGridAvailableMoves().Count(), 4);
    EXPECT_EQ(solver->IsSolvableGrid(easy, 0.05f), Solvability::Solvable);
    EXPECT_EQ(solver->IsSolvableGrid({{1, 1, 0, 0}, {0, 0, 0, 0}}, 0.05f), Solvability::Unsolvable);
    EXPECT_EQ(solver->IsSolvableGrid(endless, 0.05f), Solvability::TimedOut);
}

TEST_F(LevelSolverTest, SolveLevelByNumber) {
    LevelSolver::Hooks hooks;
    hooks.constructLevel = [this](int level) -> std::optional<Grid> {
        if (level == 1) return easy;
        return std::nullopt;
    };
    std::vector<std::string> errors;
    auto previous = engine::SetLogSink([&](engine::LogSeverity, std::string_view m) { errors.emplace_back(m); });
    LevelSolver dev([this](std::function<void()> f) { queue.Post(std::move(f)); }, hooks);
    EXPECT_TRUE(dev.SolveLevel(1, Heuristic::DEFAULT_ADJUSTMENT));
    EXPECT_EQ(dev.Solution().size(), 8u);  // trimmed when read
    EXPECT_FALSE(dev.SolveLevel(2, Heuristic::DEFAULT_ADJUSTMENT));
    queue.Drain();
    engine::SetLogSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Error when constructing the level 2");
}

}  // namespace
}  // namespace gameplay

namespace gameplay {
namespace {

// The idle hint's solve is its own: it leaves the hint button's solution and
// grid as they were, answers the first pour (from the lifted bottle when
// asked), and a search cut by its budget answers nothing.
TEST_F(LevelSolverTest, IdleHintSolveKeepsTheButtonsSolution) {
    solver->SolveCurrentAsync(false, -1);
    ASSERT_TRUE(WaitUntilIdle());
    const std::vector<Move> kept = solver->Solution();
    const auto keptGrid = solver->CurrentGrid();

    const auto first = solver->SolveIdleHint(-1, 1.f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Bottle1, 0);
    const auto fromLifted = solver->SolveIdleHint(1, 1.f);
    ASSERT_TRUE(fromLifted);
    EXPECT_EQ(fromLifted->Bottle1, 1);
    EXPECT_FALSE(solver->SolveIdleHint(2, 1.f));  // an empty bottle has no pour
    live = endless;
    EXPECT_FALSE(solver->SolveIdleHint(-1, 0.05f));

    EXPECT_EQ(solver->CurrentGrid(), keptGrid);
    ASSERT_EQ(solver->Solution().size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(solver->Solution()[i].SamePour(kept[i])) << i;
    EXPECT_FALSE(solver->IsTimeLimitReached());
}

}  // namespace
}  // namespace gameplay

namespace gameplay {
namespace {

// The developer chain solves levels upward on its worker and reports each on
// the main thread; it ends at the level before the last to solve, at the
// first level without a solution or a record, or when stopped; while it runs
// the same solver takes no other developer solve.
TEST_F(LevelSolverTest, SolveAllChainsLevelsUntilItsEnd) {
    using Status = LevelSolver::ChainStatus;
    const Grid completed = {{1, 1, 1, 1}, {0, 0, 0, 0}};
    struct Case {
        const char* name;
        int first, maxLevel;
        std::vector<int> solvedLevels;
        LevelSolver::ChainStep end;
    };
    // Levels 1-3 easy, 4 already completed (no pour), 5 easy, none after 5.
    const Case cases[] = {
        {"stops before the max", 1, 3, {1, 2}, {3, Status::Finished, 0}},
        {"ends at an unsolvable level", 2, 99, {2, 3}, {4, Status::Unsolvable, 0}},
        {"ends at a missing level", 5, 99, {5}, {6, Status::NoRecord, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSolver::Hooks hooks;
        hooks.constructLevel = [&](int level) -> std::optional<Grid> {
            if (level == 4) return completed;
            if (level > 5) return std::nullopt;
            return easy;
        };
        LevelSolver dev([this](std::function<void()> f) { queue.Post(std::move(f)); }, hooks);
        std::vector<LevelSolver::ChainStep> steps;
        dev.SetChainReport([&](const LevelSolver::ChainStep& s) { steps.push_back(s); });
        dev.SetCurrentLevel(c.first);
        dev.SetMaxLevelToSolve(c.maxLevel);
        auto previous = engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
        ASSERT_TRUE(dev.SolveAllLevels());
        dev.WaitForSearches();
        queue.Drain();
        engine::SetLogSink(previous);
        ASSERT_EQ(steps.size(), c.solvedLevels.size() + 1);
        for (size_t k = 0; k < c.solvedLevels.size(); ++k) {
            EXPECT_EQ(steps[k].level, c.solvedLevels[k]);
            EXPECT_EQ(steps[k].status, Status::Solved);
            EXPECT_EQ(steps[k].moves, 8);
        }
        EXPECT_EQ(steps.back().level, c.end.level);
        EXPECT_EQ(steps.back().status, c.end.status);
        EXPECT_EQ(dev.CurrentLevel(), c.solvedLevels.back() + 1);
        EXPECT_FALSE(dev.IsSolvingAll());
    }
}

TEST_F(LevelSolverTest, StopEndsTheChainAndOtherSolvesWaitForIt) {
    LevelSolver::Hooks hooks;
    hooks.constructLevel = [this](int) -> std::optional<Grid> { return endless; };
    hooks.constructLiveGrid = [this] { return easy; };
    LevelSolver dev([this](std::function<void()> f) { queue.Post(std::move(f)); }, hooks);
    std::vector<LevelSolver::ChainStep> steps;
    dev.SetChainReport([&](const LevelSolver::ChainStep& s) { steps.push_back(s); });
    ASSERT_TRUE(dev.SolveAllLevels());
    EXPECT_TRUE(dev.IsSolvingAll());
    EXPECT_FALSE(dev.SolveAll());
    EXPECT_FALSE(dev.Solve());
    EXPECT_FALSE(dev.SolveActiveLevel());
    dev.StopSolving();
    dev.WaitForSearches();
    queue.Drain();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].status, LevelSolver::ChainStatus::Stopped);
    EXPECT_EQ(steps[0].level, 1);
    // Once it ended, a solve clears the stop and runs.
    EXPECT_TRUE(dev.SolveActiveLevel());
    EXPECT_EQ(dev.Solution().size(), 8u);
}

}  // namespace
}  // namespace gameplay
