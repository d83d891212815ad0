#include "ui/animation/UIAnimatable.h"

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/animation/AnimationController.h"
#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIAnimatable);

void UIAnimationBase::SetStartValue(bool) {}
void UIAnimationBase::Stop() {}

engine::TweenHandle UIAnimation_Scale::Play(int index, bool backwards) {
    engine::SceneObject* t = target.Get();
    if (!t) return {};
    float from = backwards ? END_VALUE : START_VALUE;
    float to = backwards ? START_VALUE : END_VALUE;
    engine::Handle<engine::SceneObject> h = target;
    engine::TweenHandle tween = engine::TweenManager::Main().To(
        [from] { return from; },
        [h](float x) {
            if (auto* o = h.Get()) SetLocalScale(o, {x, x, x});
        },
        to, DURATION);
    tween.SetEase(engine::Ease::OutBack).SetTarget(t);
    if (!backwards) tween.SetDelay(static_cast<float>(index) * STAGGER);
    return tween;
}

void UIAnimation_Scale::SetStartValue(bool backwards) {
    float s = backwards ? END_VALUE : START_VALUE;
    SetLocalScale(target.Get(), {s, s, s});
}

UIAnimation_AnimationController::UIAnimation_AnimationController(AnimationController* c) : animationController(c) {}

engine::TweenHandle UIAnimation_AnimationController::Play(int, bool backwards) {
    Stop();
    AnimationController* controller = animationController.Get();
    if (!controller) return {};
    sequence_ = engine::TweenManager::Main().CreateSequence();
    sequence_.Join(controller->Play(nullptr));
    sequence_.SetManualUpdate(true);
    float duration = sequence_.Duration(true);
    if (!(duration < 1e30f)) duration = sequence_.Duration(false);  // endless: one loop
    float from = backwards ? 1.f : 0.f;
    engine::Sequence inner = sequence_;
    engine::TweenHandle driver = engine::TweenManager::Main().To(
        [from] { return from; }, [inner, duration](float x) mutable { inner.Goto(x * duration); },
        backwards ? 0.f : 1.f, duration);
    driver.SetEase(engine::Ease::Linear).SetTarget(controller).OnComplete([inner]() mutable { inner.Kill(); });
    return driver;
}

void UIAnimation_AnimationController::Stop() {
    sequence_.Kill();
    sequence_ = {};
}

void UIAnimatable::Awake() {
    if (!openAnimation) SetDefaultOpenAnimation();
}

void UIAnimatable::OnDestroy() { StopRunning(); }

void UIAnimatable::SetDefaultOpenAnimation() { openAnimation = std::make_unique<UIAnimation_Scale>(Owner()); }

void UIAnimatable::StopRunning() {
    engine::RoutineScheduler::Main().Stop(openRoutine_);
    openRoutine_ = {};
    currentTween_.Kill();
    if (openAnimation) openAnimation->Stop();
    if (closeAnimation) closeAnimation->Stop();
}

void UIAnimatable::Open(int index, float time) {
    StopRunning();
    if (!addOpenTimeDelay) {
        PlayOpenTween(index);
        return;
    }
    engine::Handle<UIAnimatable> self(this);
    openRoutine_ = engine::RoutineScheduler::Main().CallDelayed(time, [self, index] {
        if (auto* s = self.Get()) s->PlayOpenTween(index);
    });
}

void UIAnimatable::PlayOpenTween(int index) {
    if (!openAnimation) SetDefaultOpenAnimation();
    currentTween_ = openAnimation->Play(index, false);
    openAnimation->SetStartValue(false);
}

void UIAnimatable::Close(int index) {
    StopRunning();
    if (closePlayBackwards && openAnimation) {
        currentTween_ = openAnimation->Play(index, true);
        openAnimation->SetStartValue(true);
    } else if (closeAnimation) {
        currentTween_ = closeAnimation->Play(index, false);
        closeAnimation->SetStartValue(false);
    }
}

}  // namespace ui
