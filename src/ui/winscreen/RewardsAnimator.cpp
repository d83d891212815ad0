/*
 * Drives two bars through one shared code path, each bar carrying its own table, widgets, popup
 * event and last computed target. CreateAnimation first finds the nearest unlock, because preview,
 * label and fill all depend on it, then draws the state before the win and returns a paused
 * sequence that fills by one level. At the end this code either sets the signal or raises the
 * popup event. Table entries store a level one below the one at which they unlock, hence the +1 in
 * the comparisons.
 */
#include "ui/winscreen/RewardsAnimator.h"

#include <algorithm>
#include <memory>

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/core/EngineLog.h"
#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(RewardsAnimator);

namespace {
constexpr char kStartTag = 0;

void ShowProgress(RewardsAnimator::Bar& bar, int progress, int required) {
    if (engine::Text* t = bar.progressText.Get()) t->text = std::to_string(progress) + "/" + std::to_string(required);
    bar.lastShownProgress = progress;
}

// Counts listeners added in code as well as the event's persistent ones; a null event has no
// followers.
bool Followed(const framework::SimpleEvent* e) {
    return e && (!e->Listeners().empty() || e->EventHappen().PersistentListenerCount() > 0);
}
}  // namespace

void RewardsAnimator::OnEnable() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) { Hide(); });
    Hide();
}

void RewardsAnimator::OnDisable() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
}

void RewardsAnimator::Hide() {
    for (Bar* bar : {&bottles, &backgrounds}) {
        if (ProgressBar* b = bar->progressBar.Get()) b->SetFillAmountInstant(0.f);
        if (engine::SceneObject* o = bar->canvas.Get()) o->transform.SetLocalScale({0.f, 0.f, 0.f});
    }
}

bool RewardsAnimator::HasAnimation(const Bar& bar) const {
    if (!bar.table) return false;
    const int level = Level();
    // At level 7 an entry with level 6 unlocks at 7 and still counts; one with level 5 unlocked at
    // 6 and does not.
    for (const auto& entry : bar.table->Entries())
        if (entry.level + 1 >= level) return true;
    return false;
}

int RewardsAnimator::MaxLevel(const Bar& bar) {
    int highest = 0;
    if (bar.table)
        for (const auto& entry : bar.table->Entries()) highest = std::max(highest, entry.level);
    return highest;
}

void RewardsAnimator::ComputeRequiredLevel(Bar& bar) const {
    bar.requiredLevel = INT_MAX;
    if (!bar.table) return;
    const int level = Level();
    for (const auto& entry : bar.table->Entries()) {
        const int unlock = entry.level + 1;
        // At level 7, stored levels 4, 9 and 6 give unlocks 5, 10 and 7: 5 is already passed, 10
        // is taken first and 7 then replaces it. With no match requiredLevel stays INT_MAX.
        if (unlock >= level && unlock < bar.requiredLevel) {
            bar.requiredLevel = unlock;
            bar.requiredKey = entry.key;
        }
    }
}

engine::Sequence RewardsAnimator::CreateAnimation(Bar& bar, engine::Signal signal) {
    ComputeRequiredLevel(bar);
    const int required = std::max(1, bar.requiredLevel);
    // Winning level 7 with an unlock at 10 starts at 6/10 and fills from 0.6 to 0.7; a replay
    // starts at 7/10 and stays there.
    const int old = Level() - 1 + (IsReplay() ? 1 : 0);
    if (bar.showPreview) bar.showPreview(bar.requiredKey);
    if (engine::Text* t = bar.targetLevelText.Get())
        t->text = targetMessage ? targetMessage(bar.requiredLevel) : std::to_string(bar.requiredLevel);
    ShowProgress(bar, old, required);
    if (ProgressBar* b = bar.progressBar.Get()) b->SetFillAmountInstant(static_cast<float>(old) / required);

    auto& tweens = engine::TweenManager::Main();
    engine::Sequence sequence = tweens.CreateSequence();
    if (engine::SceneObject* o = bar.canvas.Get())
        sequence.Append(engine::ScaleTo(LocalScale(o), {1.f, 1.f, 1.f}, scaleDuration, o));
    std::function<void()> sound = winBarFillingSFX;
    sequence.AppendCallback([sound] {
        if (sound) sound();
    });
    engine::Handle<RewardsAnimator> self(this);
    Bar* shown = &bar;
    auto value = std::make_shared<float>(static_cast<float>(old));
    engine::TweenHandle fill = tweens.To([value] { return *value; },
                                         [value, self, shown, required](float x) {
                                             *value = x;
                                             // A replay lets the tween run its time without
                                             // touching the bar.
                                             if (!self || self->IsReplay()) return;
                                             if (ProgressBar* b = shown->progressBar.Get())
                                                 b->SetFillAmount(x / required);
                                             const int whole = static_cast<int>(x);
                                             if (whole != shown->lastShownProgress) ShowProgress(*shown, whole, required);
                                         },
                                         static_cast<float>(old + 1), fillDuration);
    fill.SetTarget(Owner());
    sequence.Join(fill);
    // Fixed when the sequence is built, unlike the fill's own test, which asks again at each step.
    const bool replay = IsReplay();
    sequence.AppendCallback([shown, signal, old, required, replay]() mutable {
        // With old 6, an unlock at 10 is not reached (7 < 10) and the signal is set; an unlock at
        // 7 is reached, and on a fresh win the table then decides whether a popup is due.
        if (old + 1 < required || replay || !shown->table || !shown->table->HasUnlockedAtCurrentLevel()) {
            signal.Set();
            return;
        }
        // Without a follower no popup would open, so no close could set the signal.
        if (!Followed(shown->onUnlockedPopupDisplay)) {
            engine::LogWarning("Unlock bar: nothing follows " +
                               (shown->onUnlockedPopupDisplay ? shown->onUnlockedPopupDisplay->Name()
                                                              : std::string("the unlock popup event")) +
                               "; the win screen goes on");
            signal.Set();
            return;
        }
        shown->onUnlockedPopupDisplay->Invoke();
    });
    sequence.Pause();
    return sequence;
}

}  // namespace ui
