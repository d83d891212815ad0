/*
 * Hides the reward icons, then reveals them one by one through a single tween sequence. OnDisable
 * sets ready, so by default the second enable is the first to play; each start kills the previous
 * sequence and builds a new one from the current list.
 */
#include "economy/rewards/UI_RewardsAnimation.h"

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/animation/TransformProperties.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_RewardsAnimation);

void UI_RewardsAnimation::OnEnable() {
    if (ready) StartAnimation();
}

void UI_RewardsAnimation::OnDisable() { ready = true; }

void UI_RewardsAnimation::StartAnimation() {
    sequence_.Kill(false);
    sequence_ = engine::TweenManager::Main().CreateSequence();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        engine::RectTransform* rect = rewards[i].Get();
        if (!rect) continue;
        engine::SceneObject* icon = rect->Owner();
        const std::vector<engine::SceneObject*> children = icon->Children();
        // An icon with fewer than two children still appears on time, just without the growth.
        engine::SceneObject* picture = children.size() > 1 ? children[1] : nullptr;
        icon->SetActive(false);
        if (picture) ui::SetLocalScale(picture, {0.f, 0.f, 0.f});
        // With a duration of 0.2 and a delay of 0.1, index 2 appears at 0.5 s. A dead entry is
        // skipped but keeps its time slot.
        const float at = static_cast<float>(i) * scaleDuration + rewardDelay;
        // The icon may be destroyed before its turn, so the callback holds a handle.
        engine::Handle<engine::SceneObject> shown(icon);
        gameplay::IPlayableSound* sound = rewardAppearSFX;
        sequence_.InsertCallback(at, [shown, sound] {
            if (engine::SceneObject* o = shown.Get()) o->SetActive(true);
            if (sound) sound->Play();
        });
        if (picture) {
            engine::TweenHandle grow = engine::ScaleTo(ui::LocalScale(picture), {1.f, 1.f, 1.f}, scaleDuration, picture);
            if (!scaleAnimationCurve.Keys().empty()) grow.SetEase(scaleAnimationCurve);
            sequence_.Insert(at, grow);
        }
    }
    sequence_.Play();
}

}  // namespace economy
