#include "gameplay/solver/LevelSolverComponent.h"

#include "framework/runtime/Dispatcher.h"
#include "gameplay/solver/LevelConstructor.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(LevelSolverComponent);

namespace {
constexpr char kEndedTag = 0, kMoveTag = 0;
}

Grid LevelSolverComponent::LiveGrid() const {
    return bottleManager ? LevelConstructor::ConstructLevel(*bottleManager) : Grid{};
}

void LevelSolverComponent::Awake() {
    engine::Handle<LevelSolverComponent> self(this);
    LevelSolver::Hooks hooks;
    hooks.constructLiveGrid = [self] { return self ? self->LiveGrid() : Grid{}; };
    hooks.onStartedSolving = [self] {
        if (self && self->onStartedSolving) self->onStartedSolving->Invoke();
    };
    hooks.onEndedSolving = [self] {
        if (self && self->onEndedSolving) self->onEndedSolving->Invoke();
    };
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
}

void LevelSolverComponent::OnDisable() {
    if (levelManager) levelManager->OnLevelEnded -= framework::Listener<>::ForTarget(this, &kEndedTag, [] {});
    if (onMakingMove)
        onMakingMove->Unsubscribe(
            framework::Listener<const int&, const int&>::ForTarget(this, &kMoveTag, [](const int&, const int&) {}));
}

void LevelSolverComponent::OnDestroy() { solver_.reset(); }

}  // namespace gameplay
