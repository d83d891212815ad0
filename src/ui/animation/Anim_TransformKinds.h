#pragma once
// The tween kinds over the target's local transform: move, rotate, scale,
// punch and shake. Move, rotate and scale cache their start value; punch and
// shake end where they began and cache nothing.

#include "ui/animation/Anim_BaseTarget.h"

namespace ui {

class Anim_LocalMove : public Anim_BaseTarget {
    VIALMIX_TYPE(Anim_LocalMove, Anim_BaseTarget)
public:
    bool CheckParameter(const Param_Base* p) const override;
    engine::TweenHandle Play(const Param_Base* p) override;
    void ResetAnimation(const Param_Base* p) override;
    void SetStartValue() override;
    engine::Vec3 startValue() const { return startValue_; }

private:
    engine::Vec3 startValue_;
};

// Turns about z to the asset's rotation vector; with IsRelative the angles of
// the object carrying this component (not of the target) are added at Play.
class Anim_LocalRotate : public Anim_BaseTarget {
    VIALMIX_TYPE(Anim_LocalRotate, Anim_BaseTarget)
public:
    bool CheckParameter(const Param_Base* p) const override;
    engine::TweenHandle Play(const Param_Base* p) override;
    void ResetAnimation(const Param_Base* p) override;
    void SetStartValue() override;

private:
    engine::Vec3 startValue_;
};

class Anim_Scale : public Anim_BaseTarget {
    VIALMIX_TYPE(Anim_Scale, Anim_BaseTarget)
public:
    bool CheckParameter(const Param_Base* p) const override;
    engine::TweenHandle Play(const Param_Base* p) override;
    void ResetAnimation(const Param_Base* p) override;
    void SetStartValue() override;

private:
    engine::Vec3 startValue_;
};

class Anim_PunchScale : public Anim_BaseTarget {
    VIALMIX_TYPE(Anim_PunchScale, Anim_BaseTarget)
public:
    bool CheckParameter(const Param_Base* p) const override;
    engine::TweenHandle Play(const Param_Base* p) override;
};

class Anim_Shake : public Anim_BaseTarget {
    VIALMIX_TYPE(Anim_Shake, Anim_BaseTarget)
public:
    bool CheckParameter(const Param_Base* p) const override;
    engine::TweenHandle Play(const Param_Base* p) override;
};

}  // namespace ui
