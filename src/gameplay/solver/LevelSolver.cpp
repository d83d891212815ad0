/*
 * Finds pours that complete a grid, on the caller's thread, on one thread per background search,
 * or on a chain thread that walks level numbers. Solves of the live board run through
 * RunLiveSolve; their results reach solution_ through StoreLiveResult on the caller's thread or
 * PublishFromSearch for a background search. solution_, solutionGrid_ and movesTrimmed_ describe
 * one result and must change together. The shared solverStopped_ flag stops every kind of solve
 * here except IsSolvableGrid, while a Search's own cancelled flag ends that search alone.
 */
#include "gameplay/solver/LevelSolver.h"

#include "engine/core/EngineLog.h"
#include "gameplay/solver/VisitedPositions.h"

#include <chrono>
#include <string>
#include <system_error>

namespace gameplay {

namespace {

using Clock = std::chrono::steady_clock;

// The root queue of a restricted solve: the valid pours of `grid`, keeping
// only those from `index`, in the order the heap storage holds them.
PriorityQueue<Move> SelectedRootQueue(const Grid& grid, const Heuristic& heuristic, int index) {
    // The visited set is empty because this is the root: no position has been reached yet.
    VisitedPositions none;
    std::vector<Move> data = GetAvailableMoves(grid, none, heuristic).GetDataAsList();
    // Walks from the end so an erase shifts only entries already checked; a forward walk would
    // skip the entry after each erased one.
    for (int k = static_cast<int>(data.size()) - 1; k >= 0; --k)
        if (data[k].Bottle1 != index) data.erase(data.begin() + k);
    return PriorityQueue<Move>(std::move(data));
}

// One live solve: a fresh visited set, the plain or the restricted search,
// and the trims on success. `options` carries the stop flags and time limit.
SearchOutcome RunLiveSolve(const Grid& grid, int selectedIndex, const Heuristic& heuristic,
                           std::vector<Move>& solution, SearchOptions options) {
    // Cleared before the shape check, so a malformed grid returns Unsolvable with an empty
    // solution.
    solution.clear();
    if (!SolverHelper::IsWellFormed(grid)) return SearchOutcome::Unsolvable;
    // Declared outside the if because options keeps a pointer to it, which must stay valid until
    // RunSearch returns.
    PriorityQueue<Move> rootQueue;
    if (selectedIndex >= 0) {
        rootQueue = SelectedRootQueue(grid, heuristic, selectedIndex);
        options.rootQueue = &rootQueue;
    }
    VisitedPositions visited;
    const SearchOutcome outcome = RunSearch(grid, heuristic, visited, solution, options);
    // Only a complete solution is trimmed here; a path cut at the time limit is handed back as
    // found.
    if (outcome == SearchOutcome::Solved) TrimMoves(grid, solution);
    return outcome;
}

}  // namespace

// One background search, shared by newest_, its Worker, its thread and the posted action, so it
// lives until the last of them lets go. The input fields are filled before the thread starts and
// only read afterwards; what changes while it runs is atomic.
struct LevelSolver::Search {
    unsigned long long generation = 0;
    Grid grid;
    Heuristic heuristic;
    bool inTime = false;
    int selectedIndex = -1;
    float maxSolvingDuration = 0;
    std::shared_ptr<std::atomic<bool>> solverStopped;
    std::atomic<bool> cancelled{false};
    // Set from the main thread while the search runs; it arms the time limit of a search started
    // with inTime.
    std::atomic<bool> hintPressed{false};
    std::atomic<bool> finished{false};
    // Written by the search thread before it posts; read on the main thread after.
    SearchOutcome outcome = SearchOutcome::Unsolvable;
    std::vector<Move> solution;
};

LevelSolver::LevelSolver(PostToMain postToMain, Hooks hooks)
    : postToMain_(std::move(postToMain)), hooks_(std::move(hooks)) {}

// The flags go up before the join, otherwise the wait would last until each search ended by
// itself. Joining here also keeps the members alive for RunChain, which uses them directly.
// Actions still queued afterwards find alive_ expired and do nothing.
LevelSolver::~LevelSolver() {
    for (Worker& w : workers_) w.search->cancelled.store(true);
    solverStopped_->store(true);
    WaitForSearches();
}

// Sets no stop flag itself, so a search nobody cancelled runs to its own end first. The workers
// are cleared only after the joins, since destroying a joinable std::thread terminates the
// program.
void LevelSolver::WaitForSearches() {
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
    workers_.clear();
    if (chainThread_.joinable()) chainThread_.join();
}

bool LevelSolver::SolveAll() {
    if (chainRunning_->load()) return false;
    // An ended chain's thread stays joinable, and assigning over a joinable std::thread would
    // terminate the program.
    if (chainThread_.joinable()) chainThread_.join();
    chainRunning_->store(true);
    Heuristic heuristic;
    ApplyMinimumAdjustment(heuristic);
    try {
        // The weights and both level bounds are copied into the thread, so setters called on the
        // main thread meanwhile do not affect a running chain.
        chainThread_ = std::thread([this, heuristic, first = currentLevel_, last = maxLevelToSolve_] {
            RunChain(heuristic, first, last);
        });
    } catch (const std::system_error& e) {
        // Without this reset a failed start would leave every later solve refused as if a chain
        // were running.
        chainRunning_->store(false);
        engine::LogError(std::string("Level Solver: ") + e.what());
        return false;
    }
    return true;
}

// The worker's loop: its own heuristic, grids and solutions; the solver's
// state changes only in the reports, on the main thread.
void LevelSolver::RunChain(const Heuristic& heuristic, int firstLevel, int maxLevelToSolve) {
    std::weak_ptr<LevelSolver*> alive = alive_;
    // Capturing this is sound because the destructor joins the chain thread. The delivered action
    // can run later than that, so it reaches the solver only through alive.
    auto report = [this, alive](ChainStep step) {
        auto deliver = [alive, step] {
            auto self = alive.lock();
            if (!self || !*self) return;
            LevelSolver& solver = **self;
            // After level 5 is solved CurrentLevel() becomes 6, so the next chain resumes at the
            // first level not yet solved.
            if (step.status == ChainStatus::Solved) solver.currentLevel_ = step.level + 1;
            if (step.status == ChainStatus::NoRecord)
                engine::LogError("Error when constructing the level " + std::to_string(step.level));
            if (solver.chainReport_) solver.chainReport_(step);
        };
        if (postToMain_) postToMain_(std::move(deliver));
        else deliver();
    };
    int level = firstLevel;
    ChainStep last{level, ChainStatus::Finished, 0};
    while (true) {
        if (solverStopped_->load()) {
            last = {level, ChainStatus::Stopped, 0};
            break;
        }
        std::optional<Grid> grid = hooks_.constructLevel ? hooks_.constructLevel(level) : std::nullopt;
        if (!grid) {
            last = {level, ChainStatus::NoRecord, 0};
            break;
        }
        VisitedPositions visited;
        std::vector<Move> solution;
        SearchOptions options;
        options.stopped = solverStopped_.get();
        const SearchOutcome outcome = RunSearch(*grid, heuristic, visited, solution, options);
        if (outcome != SearchOutcome::Solved) {
            // A search cut short by the stop flag is not Solved either; reading the flag again
            // keeps a stopped level from being reported as unsolvable.
            last = {level, solverStopped_->load() ? ChainStatus::Stopped : ChainStatus::Unsolvable, 0};
            break;
        }
        // Qualified because the member TrimMoves() hides the free function. It runs before the
        // report so that the count is of trimmed pours.
        gameplay::TrimMoves(*grid, solution);
        report({level, ChainStatus::Solved, static_cast<int>(solution.size())});
        // The bound is exclusive: from level 1 with a maximum of 3, levels 1 and 2 are solved,
        // then level becomes 3 and the chain reports Finished at 3.
        if (++level == maxLevelToSolve) {
            last = {level, ChainStatus::Finished, 0};
            break;
        }
    }
    // Cleared before the last report, so a listener that reacts to the final step can already
    // start another solve.
    chainRunning_->store(false);
    report(last);
}

bool LevelSolver::Solve() {
    // Tested before the stop is cleared: the chain watches the same flag, and clearing it first
    // could undo a StopSolving the chain has not yet seen.
    if (chainRunning_->load()) return false;
    ClearStopSolving();
    return SolveLevel(currentLevel_, heuristic_.Adjustment());
}

bool LevelSolver::SolveActiveLevel() {
    if (chainRunning_->load()) return false;
    ClearStopSolving();
    SolveThisLevel(false);
    return true;
}

bool LevelSolver::SolveAllLevels() {
    if (chainRunning_->load()) return false;
    ClearStopSolving();
    return SolveAll();
}

// Joins only threads that have set finished, so the main thread hardly waits. Going backwards
// keeps the lower indices valid after an erase, and each thread is joined before its Worker is
// overwritten or destroyed.
void LevelSolver::ReapFinishedThreads() {
    for (size_t k = workers_.size(); k-- > 0;)
        if (workers_[k].search->finished.load()) {
            if (workers_[k].thread.joinable()) workers_[k].thread.join();
            workers_.erase(workers_.begin() + static_cast<long>(k));
        }
}

void LevelSolver::ApplyMinimumAdjustment(Heuristic& heuristic) const {
    // With no weight sets the weights in use (the defaults at first) stay.
    if (auto min = adjustments_.Min()) heuristic.SetValues(*min);
}

bool LevelSolver::HintPressed() const { return isSolving_.load() && newest_ && newest_->hintPressed.load(); }

// A press while nothing is being searched is dropped, so it cannot arm the limit of a later
// search, which starts with its own flag false.
void LevelSolver::SetHintPressed(bool pressed) {
    if (newest_ && isSolving_.load()) newest_->hintPressed.store(pressed);
}

// Also refreshes newGrid_, which SolveCurrentAsync then takes as its start grid. With no grid
// searched yet, or after ResetGrid, the answer is false.
bool LevelSolver::IsPerfectCopyPosition() {
    newGrid_ = hooks_.constructLiveGrid ? hooks_.constructLiveGrid() : Grid{};
    return currentGrid_ && *currentGrid_ == newGrid_;
}

void LevelSolver::SolveCurrentAsync(bool inTime, int selectedBottleIndex) {
    // The search running for this board, or its answer, still applies. UpdateSolution moves
    // currentGrid_ along with a followed hint, so the rest of that solution survives the pour.
    if (IsPerfectCopyPosition()) return;
    ReapFinishedThreads();
    isTimeLimitReached_.store(false);
    isSolving_.store(true);
    if (newest_) newest_->cancelled.store(true);
    // Recorded at the start and not on completion, so a second call for the same board does not
    // launch a second search.
    currentGrid_ = newGrid_;
    // The previous board's answer no longer applies.
    solution_.clear();
    solutionGrid_.reset();
    movesTrimmed_ = false;

    auto search = std::make_shared<Search>();
    search->generation = ++generation_;
    search->grid = newGrid_;
    search->heuristic = heuristic_;
    // The smallest weight set goes into the search's copy; heuristic_ keeps the weights in use.
    ApplyMinimumAdjustment(search->heuristic);
    search->inTime = inTime;
    search->selectedIndex = selectedBottleIndex;
    search->maxSolvingDuration = maxSolvingDuration_;
    search->solverStopped = solverStopped_;
    // Set before the started event, so a listener that presses the hint reaches this search.
    newest_ = search;

    if (hooks_.onStartedSolving) hooks_.onStartedSolving();

    std::weak_ptr<LevelSolver*> alive = alive_;
    auto post = postToMain_;
    // Captures no this: the thread works on its Search alone, and only the posted action touches
    // the solver, on the main thread.
    auto body = [search, alive, post] {
        SearchOptions options;
        options.stopped = search->solverStopped.get();
        options.cancelled = &search->cancelled;
        if (search->inTime) {
            options.timed = true;
            options.limitArmed = &search->hintPressed;
            // Taken when the search begins, not when the hint is pressed; the press only arms the
            // limit.
            options.start = Clock::now();
            options.limitSeconds = search->maxSolvingDuration;
        }
        // A search stopped before it began keeps the default Unsolvable outcome but still posts,
        // so that isSolving_ gets cleared.
        if (!search->solverStopped->load() && !search->cancelled.load())
            search->outcome =
                RunLiveSolve(search->grid, search->selectedIndex, search->heuristic, search->solution, options);
        if (post)
            post([search, alive] {
                if (auto self = alive.lock()) (*self)->PublishFromSearch(search);
            });
        // Comes last, so a reaper that sees it has only the thread's exit left to wait for.
        search->finished.store(true);
    };
    try {
        workers_.push_back(Worker{search, std::thread(body)});
    } catch (const std::system_error& e) {
        engine::LogError(std::string("Level Solver: ") + e.what());
        // Report the search as ended so nobody waits for it for ever.
        search->finished.store(true);
        // Posted instead of called directly, so the ended event follows this call's return just as
        // for a search that ran.
        if (postToMain_)
            postToMain_([search, alive] {
                if (auto self = alive.lock()) (*self)->PublishFromSearch(search);
            });
    }
}

void LevelSolver::PublishFromSearch(const std::shared_ptr<Search>& search) {
    // Leaves isSolving_ untouched, because the flag now belongs to the newer search.
    if (search != newest_) return;  // superseded: its board is gone
    isSolving_.store(false);
    if (search->cancelled.load()) return;  // the level ended: no result, no event
    isTimeLimitReached_.store(search->outcome == SearchOutcome::TimedOut);
    solution_ = search->solution;
    solutionGrid_ = search->grid;
    // RunLiveSolve has already trimmed a solved path; any other path is marked untrimmed, so
    // Solution() trims it on first use.
    movesTrimmed_ = search->outcome == SearchOutcome::Solved;
    if (search->outcome == SearchOutcome::Solved && hooks_.onLevelSolved) hooks_.onLevelSolved(solution_);
    if (hooks_.onEndedSolving) hooks_.onEndedSolving();
}

void LevelSolver::StoreLiveResult(const Grid& grid, SearchOutcome outcome, std::vector<Move> solution) {
    solution_ = std::move(solution);
    // The callers have reset solutionGrid_, so leaving it empty here gives TrimMoves no grid to
    // work from.
    if (outcome == SearchOutcome::Unsolvable) return;
    solutionGrid_ = grid;
    if (outcome == SearchOutcome::TimedOut) {
        isTimeLimitReached_.store(true);
        movesTrimmed_ = false;
        return;
    }
    movesTrimmed_ = true;
    if (hooks_.onLevelSolved) hooks_.onLevelSolved(solution_);
}

// The cancelled flag is left unset, so StopTask does not reach these solves. With no hint pressed
// no time limit applies, and the solve blocks its thread until it ends or solverStopped_ is set.
SearchOptions LevelSolver::MainThreadOptions(bool inTime) const {
    SearchOptions options;
    options.stopped = solverStopped_.get();
    // The hint press belongs to the newest background search; nothing can
    // change it while this thread is busy here, so it is read once.
    options.timed = inTime && HintPressed();
    options.start = Clock::now();
    options.limitSeconds = maxSolvingDuration_;
    return options;
}

void LevelSolver::SolveThisLevel(bool inTime) {
    if (solverStopped_->load()) return;
    isTimeLimitReached_.store(false);
    solution_.clear();
    solutionGrid_.reset();
    // Unlike a background search this writes to heuristic_ itself, so the smallest set stays in
    // use for later solves. currentGrid_ is left alone.
    ApplyMinimumAdjustment(heuristic_);
    const Grid grid = hooks_.constructLiveGrid ? hooks_.constructLiveGrid() : Grid{};
    std::vector<Move> solution;
    const SearchOutcome outcome = RunLiveSolve(grid, -1, heuristic_, solution, MainThreadOptions(inTime));
    StoreLiveResult(grid, outcome, std::move(solution));
}

void LevelSolver::SolveThisLevelForSelected(bool inTime, int index) {
    if (solverStopped_->load()) return;
    // Bottle 0 is a valid choice; only negative indices mean that no bottle is selected.
    if (index < 0) {
        SolveThisLevel(inTime);
        return;
    }
    solution_.clear();
    solutionGrid_.reset();
    ApplyMinimumAdjustment(heuristic_);
    const Grid grid = hooks_.constructLiveGrid ? hooks_.constructLiveGrid() : Grid{};
    std::vector<Move> solution;
    const SearchOutcome outcome = RunLiveSolve(grid, index, heuristic_, solution, MainThreadOptions(inTime));
    StoreLiveResult(grid, outcome, std::move(solution));
}

void LevelSolver::SolveExtendedHint(bool inTime, int selectedBottleIndex) {
    if (selectedBottleIndex < 0)
        SolveThisLevel(inTime);
    else
        SolveThisLevelForSelected(inTime, selectedBottleIndex);
}

std::optional<Move> LevelSolver::SolveIdleHint(int selectedBottleIndex, float budgetSeconds) {
    if (solverStopped_->load()) return std::nullopt;
    // Works on a copy and skips StoreLiveResult, which keeps the stored weights and solution as
    // they were.
    Heuristic heuristic = heuristic_;
    ApplyMinimumAdjustment(heuristic);
    const Grid grid = hooks_.constructLiveGrid ? hooks_.constructLiveGrid() : Grid{};
    SearchOptions options;
    options.stopped = solverStopped_.get();
    options.timed = true;
    options.start = Clock::now();
    options.limitSeconds = budgetSeconds;
    std::vector<Move> solution;
    // A path cut by the budget is refused because its first pour may lead nowhere. The empty test
    // guards back(), which is undefined on an empty vector.
    if (RunLiveSolve(grid, selectedBottleIndex, heuristic, solution, options) != SearchOutcome::Solved || solution.empty())
        return std::nullopt;
    return solution.back();
}

bool LevelSolver::SolveLevel(int level, const HeuristicAdjustment& adjustment) {
    solution_.clear();
    solutionGrid_.reset();
    // The given weights become the ones in use and stay so after the call.
    heuristic_.SetValues(adjustment);
    std::optional<Grid> grid = hooks_.constructLevel ? hooks_.constructLevel(level) : std::nullopt;
    if (!grid) {
        const std::string message = "Error when constructing the level " + std::to_string(level);
        if (postToMain_)
            postToMain_([message] { engine::LogError(message); });
        else
            engine::LogError(message);
        return false;
    }
    if (!SolverHelper::IsWellFormed(*grid)) return false;
    VisitedPositions visited;
    SearchOptions options;
    options.stopped = solverStopped_.get();
    std::vector<Move> solution;
    const bool solved = RunSearch(*grid, heuristic_, visited, solution, options) == SearchOutcome::Solved;
    solution_ = std::move(solution);
    // Kept only for a solved level, so Solution() can trim that path later on request.
    if (solved) solutionGrid_ = *grid;
    movesTrimmed_ = false;
    return solved;
}

// The path is stored last pour first: for pours a, b, c it holds c, b, a, so back() is a and
// removing it leaves b next.
std::optional<Move> LevelSolver::GetNextMove() const {
    if (solution_.empty()) return std::nullopt;
    return solution_.back();
}

const std::vector<Move>& LevelSolver::Solution() {
    if (!movesTrimmed_) TrimMoves();
    return solution_;
}

// With no grid recorded the path is left as it is and only the flag is set, so Solution() does not
// try again.
void LevelSolver::TrimMoves() {
    if (solutionGrid_) gameplay::TrimMoves(*solutionGrid_, solution_);
    movesTrimmed_ = true;
}

// IsSolving() stays true until the cancelled search's action arrives on the main thread and clears
// it.
void LevelSolver::StopTask() {
    if (newest_) newest_->cancelled.store(true);
}

// Must be called before the pour changes the board, as the live grid is compared with the one
// before the move. On a match currentGrid_ takes the same pour, so the board after it counts as
// already searched. Any other pour leaves the solution unchanged.
void LevelSolver::UpdateSolution(int move1, int move2) {
    if (IsSolving() || !currentGrid_ || solution_.empty()) return;
    const Move& next = solution_.back();
    if (next.Bottle1 != move1 || next.Bottle2 != move2) return;
    const Grid live = hooks_.constructLiveGrid ? hooks_.constructLiveGrid() : Grid{};
    if (live != *currentGrid_) return;
    SolverHelper::SetMove(move1, move2, *currentGrid_);
    solution_.pop_back();
}

PriorityQueue<Move> LevelSolver::GetCurrentGridAvailableMoves() {
    const Grid grid = hooks_.constructLiveGrid ? hooks_.constructLiveGrid() : Grid{};
    if (!SolverHelper::IsWellFormed(grid)) return {};
    VisitedPositions none;
    return GetAvailableMoves(grid, none, heuristic_);
}

// Uses its own path and visited set, so the stored solution is unaffected. No stop flag is passed,
// which leaves the time limit as the only early end. TimedOut is kept apart from Unsolvable so
// that a slow search is not taken for a stuck board.
Solvability LevelSolver::IsSolvableGrid(const Grid& grid, float maxSolvingDuration) {
    if (!SolverHelper::IsWellFormed(grid)) return Solvability::Unsolvable;
    SearchOptions options;
    options.timed = true;
    options.start = Clock::now();
    options.limitSeconds = maxSolvingDuration;
    VisitedPositions visited;
    std::vector<Move> path;
    switch (RunSearch(grid, heuristic_, visited, path, options)) {
        case SearchOutcome::Solved: return Solvability::Solvable;
        case SearchOutcome::TimedOut: return Solvability::TimedOut;
        default: return Solvability::Unsolvable;
    }
}

}  // namespace gameplay
