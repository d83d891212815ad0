/*
 * Runs the fade, pulse and blink of an ad offer from the value of one bool variable. While
 * enabled, the component subscribes Trigger to that variable; Trigger fades the group and either
 * starts the two routines or stops them and kills the scale tweens. Pulse and Blink share the
 * middle area, one scaling it and the other colouring it.
 */
#include "ui/views/UIBehaviour_AdAnimation.h"

#include "engine/core/RectTransform.h"
#include "engine/animation/TweenManager.h"
#include "ui/animation/GraphicProperties.h"
#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIBehaviour_AdAnimation);

namespace {
framework::Listener<> TriggerOf(UIBehaviour_AdAnimation* self) {
    return framework::Listener<>::Bind(self, &UIBehaviour_AdAnimation::Trigger);
}

// Kills the object's tweens, then scales it to `first` and on to `second`,
// 0.25 s each, linear.
void ScaleTwice(engine::Image* image, engine::Vec3 first, engine::Vec3 second) {
    engine::SceneObject* o = image ? image->Owner() : nullptr;
    if (!o) return;
    engine::TweenManager::Main().Kill(engine::TweenTarget(o));
    engine::Sequence pulse = engine::TweenManager::Main().CreateSequence();
    pulse.Append(engine::ScaleTo(LocalScale(o), first, 0.25f, o).SetEase(engine::Ease::Linear));
    pulse.Append(engine::ScaleTo(LocalScale(o), second, 0.25f, o).SetEase(engine::Ease::Linear));
    // Gives the sequence the object as its target, so that the kill by object, here and in
    // Trigger, reaches it.
    pulse.SetTarget(o);
}
}  // namespace

void UIBehaviour_AdAnimation::OnEnable() {
    if (trigger) trigger->Subscribe(TriggerOf(this));
}

void UIBehaviour_AdAnimation::OnDisable() {
    if (trigger) trigger->Unsubscribe(TriggerOf(this));
}

void UIBehaviour_AdAnimation::Trigger() {
    // A missing variable counts as off.
    bool on = trigger && trigger->Value();
    if (auto* group = canvasGroup.Get())
        engine::FadeTo(CanvasGroupAlpha(group), on ? 1.f : 0.f, 0.5f, group->Owner());
    auto& scheduler = engine::RoutineScheduler::Main();
    if (!on) {
        scheduler.Stop(pulse_);
        scheduler.Stop(blink_);
        // Stopping the routine only prevents further rounds; a scale sequence already begun has to
        // be killed separately.
        for (auto& frame : frameViews)
            if (frame) engine::TweenManager::Main().Kill(engine::TweenTarget(frame->Owner()));
        if (middleAreaView) engine::TweenManager::Main().Kill(engine::TweenTarget(middleAreaView->Owner()));
        return;
    }
    pulse_ = scheduler.Start(Pulse(), {}, this);
    blink_ = scheduler.Start(Blink(), {}, this);
}

engine::Routine UIBehaviour_AdAnimation::Pulse() {
    while (true) {
        for (auto& frame : frameViews) ScaleTwice(frame.Get(), {1.05f, 0.95f, 1.f}, {0.95f, 1.05f, 1.f});
        ScaleTwice(middleAreaView.Get(), {0.95f, 0.95f, 1.f}, {1.f, 1.05f, 1.f});
        // Equals the two 0.25 s legs of ScaleTwice, so a new round starts as the last one ends.
        co_await engine::WaitSeconds(0.5);
    }
}

engine::Routine UIBehaviour_AdAnimation::Blink() {
    // The count runs 8, 6, 4, 2, as each round uses up two colour changes.
    for (int count = kBlinkCount; count > 0; count -= 2) {
        if (auto* m = middleAreaView.Get()) m->color = grayColor;
        co_await engine::WaitSeconds(kBlinkTime);
        if (auto* m = middleAreaView.Get()) m->color = redColor;
        co_await engine::WaitSeconds(kBlinkTime);
    }
}

}  // namespace ui
