/*
 * Turns a parameter asset into a tween on the target's local position, z rotation or scale. Play
 * gets the typed asset from Prepare, returns an empty handle if that is null, and otherwise passes
 * the property and the asset's values to an engine shortcut before Finish applies the common
 * settings. For move, rotate and scale, SetStartValue has to run before a reset to the cached
 * value, or startValue_ still holds its initial content.
 */
#include "ui/animation/Anim_TransformKinds.h"

#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(Anim_LocalMove);
VIALMIX_REGISTER_TYPE(Anim_LocalRotate);
VIALMIX_REGISTER_TYPE(Anim_Scale);
VIALMIX_REGISTER_TYPE(Anim_PunchScale);
VIALMIX_REGISTER_TYPE(Anim_Shake);

namespace {
engine::TweenHandle Finish(engine::TweenHandle tween, const TweenParams& params) {
    params.ApplyTo(tween);
    return tween;
}
}  // namespace

// Move

bool Anim_LocalMove::CheckParameter(const Param_Base* p) const { return dynamic_cast<const Param_LocalMove*>(p); }

// StartPosition plays no part here. It reaches the target through ResetAnimation, which has to run
// first if the move is to begin there.
engine::TweenHandle Anim_LocalMove::Play(const Param_Base* parameters) {
    auto* p = Prepare<Param_LocalMove>(parameters);
    if (!p) return {};
    return Finish(engine::MoveTo(LocalPosition(target()), p->EndValue, p->Duration, target()), GetTweenParams(*p));
}

void Anim_LocalMove::ResetAnimation(const Param_Base* parameters) {
    // The first lambda serves a reset to the asset's own start value, the second a reset to the
    // value SetStartValue cached.
    ResetWith<Param_LocalMove>(
        parameters, [this](const Param_LocalMove& p) { SetLocalPosition(target(), p.StartPosition); },
        [this] { SetLocalPosition(target(), startValue_); });
}

void Anim_LocalMove::SetStartValue() {
    Anim_BaseTarget::SetStartValue();
    startValue_ = GetLocalPosition(target());
}

// Rotate

bool Anim_LocalRotate::CheckParameter(const Param_Base* p) const {
    return dynamic_cast<const Param_LocalRotate*>(p);
}

engine::TweenHandle Anim_LocalRotate::Play(const Param_Base* parameters) {
    auto* p = Prepare<Param_LocalRotate>(parameters);
    if (!p) return {};
    float end = p->RotationVectorInDegrees.z;
    // The owner's angle is sampled once, here: with the owner at 30 and a z of 90 the tween ends
    // at 120, and later turns of the owner don't move that end. If the owner is also the target, a
    // reset has to come before Play, because it changes the angle added.
    if (p->IsRelative && Owner()) end += Owner()->transform.rotationZ;
    return Finish(engine::RotateTo(LocalRotationZ(target()), end, p->Duration, p->RotateMode, target()),
                  GetTweenParams(*p));
}

void Anim_LocalRotate::ResetAnimation(const Param_Base* parameters) {
    ResetWith<Param_LocalRotate>(
        parameters,
        [this](const Param_LocalRotate& p) {
            // The x and y of the asset's vector are ignored, as the transform's rotationZ is the
            // one angle this kind turns.
            if (target()) target()->transform.rotationZ = p.StartRotationInDegrees.z;
        },
        [this] {
            if (target()) target()->transform.rotationZ = startValue_.z;
        });
}

void Anim_LocalRotate::SetStartValue() {
    Anim_BaseTarget::SetStartValue();
    // The angle sits in z to match the layout of the asset's vectors; without a target 0 is
    // cached.
    startValue_ = {0.f, 0.f, target() ? target()->transform.rotationZ : 0.f};
}

// Scale

bool Anim_Scale::CheckParameter(const Param_Base* p) const { return dynamic_cast<const Param_Scale*>(p); }

engine::TweenHandle Anim_Scale::Play(const Param_Base* parameters) {
    auto* p = Prepare<Param_Scale>(parameters);
    if (!p) return {};
    return Finish(engine::ScaleTo(LocalScale(target()), p->EndValue, p->Duration, target()), GetTweenParams(*p));
}

void Anim_Scale::ResetAnimation(const Param_Base* parameters) {
    ResetWith<Param_Scale>(
        parameters, [this](const Param_Scale& p) { SetLocalScale(target(), p.StartScale); },
        [this] { SetLocalScale(target(), startValue_); });
}

void Anim_Scale::SetStartValue() {
    Anim_BaseTarget::SetStartValue();
    startValue_ = GetLocalScale(target());
}

// Punch and shake

bool Anim_PunchScale::CheckParameter(const Param_Base* p) const {
    return dynamic_cast<const Param_PunchScale*>(p);
}

// No start value is stored for this kind, so the punch works around whatever scale the target has
// when it is played.
engine::TweenHandle Anim_PunchScale::Play(const Param_Base* parameters) {
    auto* p = Prepare<Param_PunchScale>(parameters);
    if (!p) return {};
    return Finish(engine::PunchScale(LocalScale(target()), p->Punch, p->Duration, p->Vibrato, p->Elasticity, target()),
                  GetTweenParams(*p));
}

bool Anim_Shake::CheckParameter(const Param_Base* p) const { return dynamic_cast<const Param_Shake*>(p); }

engine::TweenHandle Anim_Shake::Play(const Param_Base* parameters) {
    auto* p = Prepare<Param_Shake>(parameters);
    if (!p) return {};
    // Strength has two components; z is set to 0 so the shake leaves the target's depth alone.
    engine::Vec3 strength{p->Strength.x, p->Strength.y, 0.f};
    return Finish(engine::ShakePosition(LocalPosition(target()), p->Duration, strength, p->Vibrato, p->Randomness,
                                        p->Snapping, p->FadeOut, 0, target()),
                  GetTweenParams(*p));
}

}  // namespace ui
