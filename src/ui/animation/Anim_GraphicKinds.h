#pragma once
// Tween kinds over UI components: a canvas group's alpha, an image's colour,
// and a colour property of a graphic's material. The material animation keeps
// its own property name (each one animates the property it names).

#include <string>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Image.h"
#include "ui/animation/Anim_BaseTarget.h"

namespace ui {

class Anim_CanvasGroupAlpha : public Anim_BaseTarget {
    VIALMIX_TYPE(Anim_CanvasGroupAlpha, Anim_BaseTarget)
public:
    bool CheckParameter(const Param_Base* p) const override;
    engine::TweenHandle Play(const Param_Base* p) override;
    void ResetAnimation(const Param_Base* p) override;
    void SetStartValue() override;

    engine::Handle<engine::CanvasGroup> canvasGroup;

private:
    float startValue_ = 0.f;
};

class Anim_Fade : public Anim_BaseTarget {
    VIALMIX_TYPE(Anim_Fade, Anim_BaseTarget)
public:
    bool CheckParameter(const Param_Base* p) const override;
    engine::TweenHandle Play(const Param_Base* p) override;
    void ResetAnimation(const Param_Base* p) override;
    void SetStartValue() override;

    engine::Handle<engine::Image> image;

private:
    engine::Color startValue_;
};

// Blends the colour property `propertyName` of the graphic's material from
// startColor to endColor over `duration`; takes no parameter asset.
class Anim_MaterialColorAnimation : public Anim_Base {
    VIALMIX_TYPE(Anim_MaterialColorAnimation, Anim_Base)
public:
    bool CheckParameter(const Param_Base* p) const override { return p == nullptr; }
    engine::TweenHandle Play(const Param_Base* p) override;

    engine::Handle<engine::Graphic> material;
    float duration = 0.f;
    engine::Color startColor;
    engine::Color endColor;
    std::string propertyName;
};

}  // namespace ui
