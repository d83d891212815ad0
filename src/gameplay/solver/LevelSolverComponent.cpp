/*
 * Connects a LevelSolver to the live board, the level records and the game's events. Awake builds
 * the solver with hooks that read the board and raise events, OnEnable subscribes to the level's
 * end and to pours, and OnDisable removes those listeners. Levels by number go through the slot
 * levels_, which PrepareLevels has to fill before such a solve can find a record.
 */
#include "gameplay/solver/LevelSolverComponent.h"

#include "framework/runtime/Dispatcher.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/solver/LevelConstructor.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(LevelSolverComponent);

namespace {
// Each tag's address, together with the component, identifies one listener, so a listener built
// with an empty body is enough to unsubscribe it.
constexpr char kEndedTag = 0, kMoveTag = 0, kLaidOutTag = 0;

// The start grid of a level record; nullopt when it does not read.
std::optional<Grid> LevelGrid(const LevelsDeserialization& levels, int level) {
    LevelModel model;
    if (levels.ReadLevel(level, model) != LevelReadStatus::Ok) return std::nullopt;
    Board board;
    for (const BottlesModel& bottle : model.Bottles) {
        auto layers = BottleFromLevelEntries(bottle.Colors);
        // One unreadable bottle rejects the whole level, so the solver never works on a partial
        // board.
        if (!layers) return std::nullopt;
        board.push_back(*layers);
    }
    return SolverHelper::GridFromBoard(board);
}
}

// Fills the slot once; later calls, or calls without a loader, change nothing.
void LevelSolverComponent::PrepareLevels() {
    if (levelsLoader && !*levels_) *levels_ = &levelsLoader->Reader();
}

std::function<std::optional<Grid>(int)> LevelSolverComponent::LevelGrids() const {
    // Copies the shared slot, not the component: the solver may call this on its chain thread. A
    // reader set later by PrepareLevels is still seen, and until then every level counts as having
    // no record.
    return [levels = levels_](int level) -> std::optional<Grid> {
        if (!*levels) return std::nullopt;
        return LevelGrid(**levels, level);
    };
}

Grid LevelSolverComponent::LiveGrid() const {
    return bottleManager ? LevelConstructor::ConstructLevel(*bottleManager) : Grid{};
}

void LevelSolverComponent::Awake() {
    // The hooks test this handle before each use, so a call after the component is gone gives an
    // empty grid or does nothing.
    engine::Handle<LevelSolverComponent> self(this);
    LevelSolver::Hooks hooks;
    hooks.constructLiveGrid = [self] { return self ? self->LiveGrid() : Grid{}; };
    hooks.onStartedSolving = [self] {
        if (self && self->onStartedSolving) self->onStartedSolving->Invoke();
    };
    hooks.onEndedSolving = [self] {
        if (self && self->onEndedSolving) self->onEndedSolving->Invoke();
    };
    hooks.onLevelSolved = [self](const std::vector<Move>& moves) {
        if (self && self->onLevelSolved) self->onLevelSolved->Invoke(moves);
    };
    hooks.constructLevel = LevelGrids();
    solver_ = std::make_unique<LevelSolver>([](std::function<void()> action) { framework::Dispatcher::RunOnMain(std::move(action)); },
                                            std::move(hooks));
    solver_->SetMaxSolvingDuration(maxSolvingDuration ? maxSolvingDuration->Value() : kDefaultMaxSolvingDuration);
    if (heuristicAdjustments) solver_->SetHeuristicAdjustments(heuristicAdjustments->Set());
}

void LevelSolverComponent::OnEnable() {
    if (levelManager)
        levelManager->OnLevelEnded += framework::Listener<>::ForTarget(this, &kEndedTag, [this] {
            if (solver_) solver_->StopTask();
        });
    if (onMakingMove)
        onMakingMove->Subscribe(framework::Listener<const int&, const int&>::ForTarget(
            this, &kMoveTag, [this](const int& from, const int& to) {
                if (solver_) solver_->UpdateSolution(from, to);
            }));
    if (autoSolve) SubscribeAutoSolve();
}

void LevelSolverComponent::SetAutoSolve(bool on) {
    autoSolve = on;
    // While disabled only the wish is stored; OnEnable subscribes from it.
    if (!IsActiveAndEnabled()) return;
    if (on) SubscribeAutoSolve();
    else UnsubscribeAutoSolve();
}

void LevelSolverComponent::SubscribeAutoSolve() {
    // The flag prevents a second listener, which would solve each new layout twice. Without a
    // bottle manager it stays false, so a later call can still subscribe.
    if (autoSolveEnabled_ || !bottleManager) return;
    bottleManager->OnBottlesInitialized() += framework::Listener<>::ForTarget(this, &kLaidOutTag, [this] {
        if (solver_) solver_->SolveThisLevel(false);
    });
    autoSolveEnabled_ = true;
}

void LevelSolverComponent::UnsubscribeAutoSolve() {
    if (!autoSolveEnabled_) return;
    if (bottleManager) bottleManager->OnBottlesInitialized() -= framework::Listener<>::ForTarget(this, &kLaidOutTag, [] {});
    autoSolveEnabled_ = false;
}

void LevelSolverComponent::OnDisable() {
    if (levelManager) levelManager->OnLevelEnded -= framework::Listener<>::ForTarget(this, &kEndedTag, [] {});
    if (onMakingMove)
        onMakingMove->Unsubscribe(
            framework::Listener<const int&, const int&>::ForTarget(this, &kMoveTag, [](const int&, const int&) {}));
    // autoSolve itself is kept, so enabling the component again restores the subscription.
    UnsubscribeAutoSolve();
}

// Blocks until the solver's threads have ended, since its destructor cancels and joins them.
void LevelSolverComponent::OnDestroy() { solver_.reset(); }

}  // namespace gameplay
