/*
 * Builds the fade-out that makes room for a leaderboard and undoes it at level start. The listener
 * lives from Awake to OnDestroy rather than between enable and disable, so disabling the component
 * does not remove it. Each animator is optional and is skipped when null.
 */
#include "ui/winscreen/LeaderboardAnimator.h"

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/animation/TransformProperties.h"
#include "ui/winscreen/RewardProgressAnimator.h"
#include "ui/winscreen/StarsAnimator.h"

namespace ui {

VIALMIX_REGISTER_TYPE(LeaderboardAnimator);

namespace {
constexpr char kStartTag = 0;
}  // namespace

void LeaderboardAnimator::Awake() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) { Restore(); });
}

void LeaderboardAnimator::OnDestroy() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
}

engine::Sequence LeaderboardAnimator::CreateFadeOutSequence() {
    sequence_ = engine::TweenManager::Main().CreateSequence();
    // Appended steps run one after the other: at the default 0.2 s the stars fade first and the
    // chest group follows until 0.4 s.
    if (starsAnimator) sequence_.Append(starsAnimator->FadeStars(0.f, fadeOutDuration));
    if (progressAnimator) sequence_.Append(progressAnimator->FadeElements(0.f, fadeOutDuration));
    const bool bars[2] = {rewardsAnimator && rewardsAnimator->HasBottleAnimation(),
                          rewardsAnimator && rewardsAnimator->HasBackgroundAnimation()};
    const engine::Handle<engine::SceneObject>* holders[2] = {&bottlesRewardsFader, &backgroundsRewardsFader};
    // These tweens are not part of the sequence, so they start with this call and do not lengthen
    // it. A holder is scaled only if its own animation is reported.
    for (int i = 0; i < 2; ++i)
        if (engine::SceneObject* o = holders[i]->Get(); o && bars[i])
            engine::ScaleTo(LocalScale(o), {0.f, 0.f, 0.f}, fadeOutDuration, o);
    return sequence_;
}

void LeaderboardAnimator::Restore() {
    // The stars return with a duration of 0, while the chest group takes fadeOutDuration.
    if (starsAnimator) starsAnimator->FadeStars(1.f, 0.f);
    if (progressAnimator) progressAnimator->FadeElements(1.f, fadeOutDuration);
}

}  // namespace ui
