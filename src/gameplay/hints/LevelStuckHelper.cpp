/*
 * Turns board events into a stuck or not-stuck display. The subscribed events end in CheckIfStuck,
 * which asks the solver for moves once the board is settled and passes the result to
 * ToggleLevelStuck; that sets isStuck, fades the panel and hands over to ToggleArrows. Tween and
 * routine handles are members so that a new result can cancel the animation of the last one.
 */
#include "gameplay/hints/LevelStuckHelper.h"

#include "engine/animation/TweenManager.h"
#include "engine/core/RoutineScheduler.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(LevelStuckHelper);

namespace {
constexpr char kInverted = 0, kExtra = 0, kUndo = 0, kTransferring = 0, kGameOn = 0, kRestart = 0, kStarted = 0,
               kInitialized = 0;

// The image must not be null, as its owner becomes the tween's target; the lambdas hold a handle
// instead of the pointer, so an image destroyed during the fade is skipped.
engine::TweenHandle FadeAlpha(engine::Image* image, float alpha, float duration) {
    engine::Handle<engine::Image> h(image);
    return engine::TweenManager::Main()
        .To([h] { return h ? h->color.a : 0.f; },
            [h](float a) {
                if (h) h->color.a = a;
            },
            alpha, duration)
        .SetTarget(engine::TweenTarget(image->Owner()));
}
}  // namespace

void LevelStuckHelper::Start() { InitializeDefaultPosition(); }

// Has to run before the panel is first moved, since the place read here is where it returns after
// a fade-out. Each bounce end is the rest y minus kBounceDepth: 200 gives 135. An empty slot in
// positions keeps 0.
void LevelStuckHelper::InitializeDefaultPosition() {
    if (auto* panel = stuckPanelMessage.Get())
        if (auto* rect = panel->Owner()->GetComponent<engine::RectTransform>()) defaultPosition_ = rect->AnchoredPosition();
    endPosition_.assign(positions.size(), 0.f);
    for (size_t i = 0; i < positions.size(); ++i)
        if (auto* p = positions[i].Get()) endPosition_[i] = p->AnchoredPosition().y - kBounceDepth;
}

void LevelStuckHelper::OnEnable() { Subscribe(true); }
void LevelStuckHelper::OnDisable() { Subscribe(false); }

void LevelStuckHelper::Subscribe(bool on) {
    using L = framework::Listener<>;
    auto simple = [&](framework::SimpleEvent* e, const char* tag) {
        if (e) e->SetSubscribed(on, L::ForTarget(this, tag, [this] { CheckIfStuck(); }));
    };
    simple(onBottleInverted, &kInverted);
    simple(onExtraBottleAdded, &kExtra);
    simple(onUndoLastCommand, &kUndo);
    for (auto [v, tag] : {std::pair{isTransferring, &kTransferring}, std::pair{isGameOn, &kGameOn}}) {
        if (!v) continue;
        if (on)
            v->Subscribe(L::ForTarget(this, tag, [this] { CheckIfStuck(); }));
        else
            v->Unsubscribe(L::ForTarget(this, tag, [] {}));
    }
    if (levelManager) {
        using LS = framework::Listener<const LevelStartedData&>;
        if (on) {
            levelManager->OnGameRestart += L::ForTarget(this, &kRestart, [this] { CheckIfStuck(); });
            levelManager->OnLevelStarted += LS::ForTarget(this, &kStarted, [this](const LevelStartedData&) { CheckIfStuck(); });
        } else {
            levelManager->OnGameRestart -= L::ForTarget(this, &kRestart, [] {});
            levelManager->OnLevelStarted -= LS::ForTarget(this, &kStarted, [](const LevelStartedData&) {});
        }
    }
    if (bottleManager) {
        if (on)
            bottleManager->OnBottlesInitialized() += L::ForTarget(this, &kInitialized, [this] { CheckIfStuck(); });
        else
            bottleManager->OnBottlesInitialized() -= L::ForTarget(this, &kInitialized, [] {});
    }
}

void LevelStuckHelper::CheckIfStuck() {
    const auto flag = [](const framework::BoolVariable* v) { return v && v->Value(); };
    // A pour in progress leaves the board between two states, so no verdict is given then;
    // isTransferring is itself subscribed, so its change at the end of the pour brings the check
    // back. Returning here leaves the current display as it is.
    if (flag(isTransferring) || !flag(isGameOn) || flag(isDisplayingCustomPosition)) return;
    ToggleLevelStuck(!HasAnyMoves());
}

bool LevelStuckHelper::HasAnyMoves() {
    LevelSolver* solver = levelSolver ? levelSolver->Solver() : nullptr;
    // Without a solver the answer is also false, which CheckIfStuck reads as stuck, so levelSolver
    // has to be wired before the game is on.
    return solver && solver->GetCurrentGridAvailableMoves().Count() > 0;
}

void LevelStuckHelper::ToggleLevelStuck(bool stuck) {
    engine::CanvasGroup* panel = stuckPanelMessage.Get();
    engine::RectTransform* rect = panel ? panel->Owner()->GetComponent<engine::RectTransform>() : nullptr;
    // The panel is placed before it fades in, but goes back to defaultPosition_ only after the
    // fade-out completes, so it does not jump while still visible.
    if (stuck && rect && stuckPanelPosition) rect->SetAnchoredPosition(stuckPanelPosition->AnchoredPosition());
    if (isStuck) isStuck->SetValue(stuck);
    fadeTween_.Kill();
    // onGettingStuck is invoked from the completion of this fade, ANIMATION_DURATION after isStuck
    // is set, and therefore not at all without a panel.
    if (panel) {
        engine::Handle<engine::CanvasGroup> group(panel);
        engine::Handle<engine::RectTransform> moved(rect);
        engine::Handle<LevelStuckHelper> self(this);
        fadeTween_ = engine::TweenManager::Main()
                         .To([group] { return group ? group->alpha : 0.f; },
                             [group](float a) {
                                 if (group) group->alpha = a;
                             },
                             stuck ? 1.f : 0.f, ANIMATION_DURATION)
                         .SetTarget(engine::TweenTarget(panel->Owner()))
                         .OnComplete([self, moved, stuck] {
                             if (!self) return;
                             if (stuck) {
                                 if (self->onGettingStuck) self->onGettingStuck->Invoke();
                             } else if (moved) {
                                 moved->SetAnchoredPosition(self->defaultPosition_);
                             }
                         });
    }
    ToggleArrows(stuck);
}

void LevelStuckHelper::ToggleArrows(bool isEnabled) {
    auto& scheduler = engine::RoutineScheduler::Main();
    // A bounce still waiting for its delay must be cancelled first, or it would start on arrows
    // that are fading out.
    scheduler.Stop(bounceStart_);
    if (isEnabled) {
        // Stops any running bounce before the arrows are put back, since the tween would overwrite
        // the y set here, and the next bounce takes its start from that y.
        MoveArrows(false, nullptr);
        for (size_t i = 0; i < arrows.size() && i < positions.size(); ++i)
            if (auto* a = arrows[i].Get(); a && positions[i])
                a->GetRectTransform()->SetAnchoredPosition(positions[i]->AnchoredPosition());
        FadeArrows(true, nullptr);
        engine::Handle<LevelStuckHelper> self(this);
        bounceStart_ = scheduler.CallDelayed(ANIMATION_DURATION, [self] {
            if (self) self->MoveArrows(true, nullptr);
        });
    } else {
        MoveArrows(false, nullptr);
        FadeArrows(false, nullptr);
    }
}

void LevelStuckHelper::FadeArrows(bool isEnabled, std::function<void()> onComplete) {
    fadingTweens_.resize(arrows.size());
    for (size_t i = 0; i < arrows.size(); ++i) {
        fadingTweens_[i].Kill();
        if (engine::Image* a = arrows[i].Get()) fadingTweens_[i] = FadeAlpha(a, isEnabled ? 1.f : 0.f, ANIMATION_DURATION);
    }
    if (onComplete) engine::RoutineScheduler::Main().CallDelayed(ANIMATION_DURATION, std::move(onComplete));
}

void LevelStuckHelper::MoveArrows(bool isEnabled, std::function<void()> onComplete) {
    movingTweens_.resize(arrows.size());
    // More arrows than positions would index past the end below; the added entries bounce towards
    // y 0.
    if (endPosition_.size() < arrows.size()) endPosition_.resize(arrows.size(), 0.f);
    for (size_t i = 0; i < arrows.size(); ++i) {
        movingTweens_[i].Kill();
        engine::Image* a = arrows[i].Get();
        if (!isEnabled || !a) continue;
        engine::Handle<engine::RectTransform> rect(a->GetRectTransform());
        // Swings between the arrow's y at the start and endPosition_, for example 200 to 135 and
        // back, MOVE_DURATION each way until a later MoveArrows kills it. The x is read afresh on
        // each step, so only y is driven.
        movingTweens_[i] = engine::TweenManager::Main()
                               .To([rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
                                   [rect](float y) {
                                       if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                   },
                                   endPosition_[i], MOVE_DURATION)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .SetEase(engine::Ease::InOutSine)
                               .SetTarget(engine::TweenTarget(a->Owner()));
    }
    if (onComplete) onComplete();
}

}  // namespace gameplay
