/*
 * Carries a parameter asset's settings to a tween in two steps: GetTweenParams copies ease and
 * speed out of the asset, and ApplyTo puts them on the handle. The speed is not set on the tween
 * itself but reaches the shared TweenManager through the start callback.
 */
#include "ui/animation/Anim_BaseTarget.h"

#include <string>

#include "engine/animation/TweenManager.h"
#include "framework/runtime/Log.h"

namespace ui {

void TweenParams::ApplyTo(engine::TweenHandle& tween) const {
    // With EaseKind::None neither line applies and the tween keeps the ease it has.
    if (kind == EaseKind::Named) tween.SetEase(ease);
    if (kind == EaseKind::Curve) tween.SetEase(curve);
    if (onStart) tween.OnStart(onStart);
}

void Anim_BaseTarget::Start() { SetStartValue(); }

// An override must set this flag too, or each reset would cache the start value afresh.
void Anim_BaseTarget::SetStartValue() { startValueSet_ = true; }

void Anim_BaseTarget::ResetAnimation(const Param_Base*) {
    if (!startValueSet_) SetStartValue();
}

TweenParams Anim_BaseTarget::GetTweenParams(const Param_Base& parameters) {
    TweenParams params;
    if (parameters.EaseMethod == TweenEaseMethod::AnimationCurve) {
        params.kind = TweenParams::EaseKind::Curve;
        params.curve = parameters.AnimationCurve;
    } else if (parameters.EaseMethod == TweenEaseMethod::Ease) {
        params.kind = TweenParams::EaseKind::Named;
        params.ease = parameters.EaseType;
    }
    float speed = parameters.Speed;
    engine::Handle<Anim_BaseTarget> self(this);
    // Captures a handle and a copy of the speed, so a late start needs neither the component nor
    // the asset to exist still.
    params.onStart = [self, speed] {
        if (auto* s = self.Get()) s->SetSpeed(speed);
    };
    return params;
}

void Anim_BaseTarget::SetSpeed(float speed) {
    // The negated comparison also refuses NaN, which speed <= 0 would let through.
    if (!(speed > 0.f)) {
        framework::Log::Warning("Tween speed must be above 0, ignored: " + std::to_string(speed));
        return;
    }
    engine::TweenManager::Main().SetTimeScale(speed);
}

bool Anim_BaseTarget::CheckComponent(const void* component, std::string_view typeName) const {
    if (component) return true;
    std::string owner = Owner() ? Owner()->Name() : std::string();
    framework::Log::Error("Component of type: " + std::string(typeName) + " is not assigned on: " + owner);
    return false;
}

}  // namespace ui
