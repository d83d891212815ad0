/*
 * Explains the inversion power-up with a panel and then an arrow over a suitable bottle, and takes
 * both away when the inversion ends. Three events drive it: the start picks a bottle and fades the
 * panel in, the finished fade starts the routine that waits and raises the arrow, and the end
 * cancels whatever is still pending before fading out. `fadingTween_` and `showHandRoutine_` hold
 * the running work so that each show or hide can stop its predecessor. The third event counts
 * inversions, and that count keeps the start event from showing anything again.
 */
#include "gameplay/tutorial/InversionTutorial.h"

#include "engine/animation/TweenManager.h"
#include "engine/core/RoutineScheduler.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(InversionTutorial);

namespace {
constexpr char kStarted = 0, kEnded = 0, kInverted = 0;
}

void InversionTutorial::OnEnable() { Subscribe(true); }
void InversionTutorial::OnDisable() { Subscribe(false); }

void InversionTutorial::Subscribe(bool on) {
    using L = framework::Listener<>;
    // An unset event is skipped. The same target and tag are built for both directions, since that
    // pair identifies the listener to remove.
    auto simple = [&](framework::SimpleEvent* e, const char* tag, std::function<void()> fn) {
        if (e) e->SetSubscribed(on, L::ForTarget(this, tag, std::move(fn)));
    };
    simple(onInversionStarted, &kStarted, [this] { ShowTutorial(); });
    simple(onInversionEnded, &kEnded, [this] { HideTutorial(); });
    simple(onBottleInverted, &kInverted, [this] { IncrementCounter(); });
}

int InversionTutorial::FindBottleToInvert() {
    LevelSolver* solver = levelSolver ? levelSolver->Solver() : nullptr;
    if (!solver || !bottleManager) return -1;
    const Grid live = levelSolver->LiveGrid();
    const auto& pool = bottleManager->BottleControllers();
    // Grid entry i is taken to be pooled controller i; stopping at the shorter of the two keeps
    // both lookups in range.
    for (int i = 0; i < static_cast<int>(live.size()) && i < static_cast<int>(pool.size()); ++i) {
        if (!BottleController::CanInvert(pool[static_cast<size_t>(i)])) continue;
        // A fresh copy per candidate, so that one trial inversion does not carry over into the
        // next.
        Grid grid = live;
        LayerArray& bottle = grid[static_cast<size_t>(i)];
        int layers = 0;
        while (layers < kMaxColorsInBottle && bottle[static_cast<size_t>(layers)] != kEmptyColor) ++layers;
        BottleController::InvertColors(bottle, layers);
        // The budget holds for each candidate, not for the loop: ten candidates without a proof
        // can cost ten budgets in one call.
        if (solver->IsSolvableGrid(grid, MAX_SOLVING_DURATION) == Solvability::Solvable) return i;
    }
    return -1;
}

void InversionTutorial::ShowTutorial() {
    if (inversionsUsed && inversionsUsed->Value() >= SHOW_TUTORIAL_TIMES) return;
    const int bottle = FindBottleToInvert();
    if (bottle < 0) return;
    fadingTween_.Kill(true);
    engine::CanvasGroup* panel = tutorialPanel.Get();
    if (!panel) return;
    if (auto* rect = panel->Owner()->GetComponent<engine::RectTransform>(); rect && tutorialPanelPosition)
        rect->SetAnchoredPosition(tutorialPanelPosition->AnchoredPosition());
    // The tween outlives this call, so its callbacks hold handles and test them: the panel or this
    // component may be destroyed during the fade.
    engine::Handle<engine::CanvasGroup> group(panel);
    engine::Handle<InversionTutorial> self(this);
    fadingTween_ = engine::TweenManager::Main()
                       .To([group] { return group ? group->alpha : 0.f; },
                           [group](float a) {
                               if (group) group->alpha = a;
                           },
                           1.f, PANEL_TRANSITION_DURATION)
                       .SetTarget(engine::TweenTarget(panel->Owner()))
                       .OnComplete([self, bottle] {
                           if (!self) return;
                           auto& scheduler = engine::RoutineScheduler::Main();
                           // Stopped before its handle is overwritten; otherwise HideTutorial
                           // could no longer reach the older routine.
                           scheduler.Stop(self->showHandRoutine_);
                           self->showHandRoutine_ =
                               scheduler.Start(self->ShowHand(bottle), {}, engine::Handle<engine::Object>(self.Get()));
                       });
}

// The bottle is passed as an index and looked up after the wait, because the managers and the pool
// may have changed meanwhile.
engine::Routine InversionTutorial::ShowHand(int bottleNumber) {
    co_await engine::WaitSeconds(SHOW_HAND_DELAY);
    if (!tutorialManager || !bottleManager) co_return;
    const auto& pool = bottleManager->BottleControllers();
    if (bottleNumber < 0 || bottleNumber >= static_cast<int>(pool.size())) co_return;
    tutorialManager->ShowGenericArrow(pool[static_cast<size_t>(bottleNumber)], ArrowPositioning::FromTop);
}

void InversionTutorial::HideTutorial() {
    // Stopped first, so that an arrow still waiting for its delay cannot appear after the panel is
    // gone.
    engine::RoutineScheduler::Main().Stop(showHandRoutine_);
    fadingTween_.Kill();
    if (engine::CanvasGroup* panel = tutorialPanel.Get()) {
        engine::Handle<engine::CanvasGroup> group(panel);
        fadingTween_ = engine::TweenManager::Main()
                           .To([group] { return group ? group->alpha : 0.f; },
                               [group](float a) {
                                   if (group) group->alpha = a;
                               },
                               0.f, PANEL_TRANSITION_DURATION)
                           .SetTarget(engine::TweenTarget(panel->Owner()));
    }
    if (tutorialManager) tutorialManager->HideArrow();
}

void InversionTutorial::IncrementCounter() {
    if (inversionsUsed) inversionsUsed->SetValue(inversionsUsed->Value() + 1);
}

}  // namespace gameplay
