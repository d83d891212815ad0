/*
 * Builds the paused sequence that grows the chest bar into view, fills it by one point and then
 * either sets the caller's signal or opens the chest. The start values are drawn while the
 * sequence is being built; the later steps run as callbacks, which reach this object through a
 * handle because it may be gone by then. Fullness is judged when the fill has ended, from the
 * variable's value at that time.
 */
#include "ui/winscreen/RewardProgressAnimator.h"

#include <algorithm>
#include <memory>

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/core/EngineLog.h"
#include "engine/core/RoutineScheduler.h"
#include "ui/animation/GraphicProperties.h"
#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(RewardProgressAnimator);

namespace {
// Only the address matters: with the object's pointer it identifies the listener, so OnDestroy can
// remove it while passing an empty lambda.
constexpr char kStartTag = 0;
}  // namespace

void RewardProgressAnimator::Awake() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) { Hide(); });
    Hide();
}

void RewardProgressAnimator::OnDestroy() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
}

void RewardProgressAnimator::Hide() {
    if (ProgressBar* bar = rewardProgressBar.Get()) bar->SetFillAmountInstant(0.f);
    // Zero scale hides the holder without disabling it; the next sequence scales it back to 1.
    if (engine::SceneObject* o = rewardProgressCanvas.Get()) o->transform.SetLocalScale({0.f, 0.f, 0.f});
}

engine::TweenHandle RewardProgressAnimator::FadeElements(float endValue, float duration) {
    engine::SceneObject* o = rewardProgressCanvas.Get();
    engine::CanvasGroup* group = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return {};
    return engine::FadeTo(CanvasGroupAlpha(group), endValue, duration, o);
}

int RewardProgressAnimator::PointsToUnlock() const {
    const int points = winChest ? winChest->PointsToUnlock() : 1;
    // The result is both a divisor and the fullness threshold, so zero and negative settings
    // become 1. A missing chest gives 1 without a warning.
    if (points > 0) return points;
    engine::LogWarning("Chest bar: points to unlock " + std::to_string(points) + " read as 1");
    return 1;
}

bool RewardProgressAnimator::IsReplay() const {
    return levelManager && levelManager->CurrentState != currentGameState;
}

void RewardProgressAnimator::Show(int progress, int points) {
    if (engine::Text* t = progressText.Get()) t->text = std::to_string(progress) + "/" + std::to_string(points);
    lastShownProgress_ = progress;
}

engine::Sequence RewardProgressAnimator::CreateRewardProgressSequence(engine::Signal signal) {
    // The empty sequence leaves the signal unset, so the caller must not wait on it in this case.
    if (!IsRewardAvailable()) return {};
    const int points = PointsToUnlock();
    const int progress = rewardProgress ? rewardProgress->Value() : 0;
    // With progress 3 of 5 a fresh win starts at 2, showing 2/5 and a fill of 0.4; a replay starts
    // at 3 with 0.6. The max keeps progress 0 from giving -1.
    const int old = std::max(0, progress - 1) + (IsReplay() ? 1 : 0);
    Show(old, points);
    if (ProgressBar* bar = rewardProgressBar.Get()) bar->SetFillAmountInstant(static_cast<float>(old) / points);

    auto& tweens = engine::TweenManager::Main();
    engine::Sequence sequence = tweens.CreateSequence();
    if (engine::SceneObject* o = rewardProgressCanvas.Get())
        sequence.Append(engine::ScaleTo(LocalScale(o), {1.f, 1.f, 1.f}, scaleDuration, o));
    std::function<void()> sound = winBarFillingSFX;
    sequence.AppendCallback([sound] {
        if (sound) sound();
    });
    engine::Handle<RewardProgressAnimator> self(this);
    auto value = std::make_shared<float>(static_cast<float>(old));
    engine::TweenHandle fill = tweens.To([value] { return *value; },
                                         [value, self, points](float x) {
                                             *value = x;
                                             if (!self || self->IsReplay()) return;
                                             if (ProgressBar* bar = self->rewardProgressBar.Get())
                                                 bar->SetFillAmount(x / points);
                                             // Truncation holds the old number until the fill
                                             // arrives: 2.9 still reads 2, and 3.0 changes the
                                             // text once.
                                             const int whole = static_cast<int>(x);
                                             if (whole != self->lastShownProgress_) self->Show(whole, points);
                                         },
                                         static_cast<float>(progress), fillDuration);
    fill.SetTarget(Owner());
    sequence.Join(fill);
    sequence.AppendCallback([self, signal, points]() mutable {
        if (!self) return;
        const bool full = self->IsRewardAvailable() && self->rewardProgress && self->rewardProgress->Value() >= points;
        if (!full || !self->winChest) {
            signal.Set();
            return;
        }
        const float delay = self->openChestDelay ? self->openChestDelay->Value() : 0.f;
        IChestProgress* chest = self->winChest;
        engine::RoutineScheduler::Main().CallDelayed(delay, [chest, signal]() mutable {
            // Asked before opening, so it tells who was listening at that moment. With a listener
            // the signal is left alone here; setting it as well would let the win screen go on
            // before the chest is collected.
            const bool answered = chest->HasOpenListener();
            chest->OpenChest();
            if (!answered) {
                engine::LogWarning("Chest opened with no chest screen following OnChestOpen; the win screen goes on");
                signal.Set();
            }
        });
    });
    sequence.Pause();
    return sequence;
}

}  // namespace ui
