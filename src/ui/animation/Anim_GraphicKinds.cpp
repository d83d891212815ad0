/*
 * Tweens a canvas group's alpha, an image's colour or a material colour. For the first two,
 * Prepare hands Play the typed asset or null, Play tweens the component towards the asset's end
 * value, and GetTweenParams supplies the settings applied to that tween. SetStartValue and
 * ResetAnimation share startValue_, so the value has to be captured before a reset asks for the
 * cached one. The material blend bypasses this path and works from its own fields.
 */
#include "ui/animation/Anim_GraphicKinds.h"

#include "engine/animation/TweenManager.h"
#include "ui/animation/GraphicProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(Anim_CanvasGroupAlpha);
VIALMIX_REGISTER_TYPE(Anim_Fade);
VIALMIX_REGISTER_TYPE(Anim_MaterialColorAnimation);

// A dynamic_cast of null yields null, so a missing asset is refused just like one of another kind.
bool Anim_CanvasGroupAlpha::CheckParameter(const Param_Base* p) const {
    return dynamic_cast<const Param_CanvasGroupAlpha*>(p);
}

engine::TweenHandle Anim_CanvasGroupAlpha::Play(const Param_Base* parameters) {
    auto* p = Prepare<Param_CanvasGroupAlpha>(parameters, canvasGroup.Get(), "CanvasGroup");
    if (!p) return {};
    engine::TweenHandle tween =
        engine::FadeTo(CanvasGroupAlpha(canvasGroup.Get()), p->EndAlpha, p->Duration, canvasGroup->Owner());
    GetTweenParams(*p).ApplyTo(tween);
    return tween;
}

void Anim_CanvasGroupAlpha::ResetAnimation(const Param_Base* parameters) {
    ResetWith<Param_CanvasGroupAlpha>(
        parameters,
        [this](const Param_CanvasGroupAlpha& p) {
            if (auto* g = canvasGroup.Get()) g->alpha = p.StartAlpha;
        },
        [this] {
            if (auto* g = canvasGroup.Get()) g->alpha = startValue_;
        });
}

void Anim_CanvasGroupAlpha::SetStartValue() {
    Anim_BaseTarget::SetStartValue();
    // Without a canvas group startValue_ keeps what it held, which is 0 if nothing was captured
    // before.
    if (auto* g = canvasGroup.Get()) startValue_ = g->alpha;
}

bool Anim_Fade::CheckParameter(const Param_Base* p) const { return dynamic_cast<const Param_Fade*>(p); }

engine::TweenHandle Anim_Fade::Play(const Param_Base* parameters) {
    auto* p = Prepare<Param_Fade>(parameters, image.Get(), "Image");
    if (!p) return {};
    engine::TweenHandle tween = engine::ColorTo(GraphicColor(image.Get()), p->EndColor, p->Duration, image->Owner());
    GetTweenParams(*p).ApplyTo(tween);
    return tween;
}

void Anim_Fade::ResetAnimation(const Param_Base* parameters) {
    ResetWith<Param_Fade>(
        parameters,
        [this](const Param_Fade& p) {
            if (auto* i = image.Get()) i->color = p.StartColor;
        },
        [this] {
            if (auto* i = image.Get()) i->color = startValue_;
        });
}

void Anim_Fade::SetStartValue() {
    Anim_BaseTarget::SetStartValue();
    if (auto* i = image.Get()) startValue_ = i->color;
}

engine::TweenHandle Anim_MaterialColorAnimation::Play(const Param_Base*) {
    // The setter captures copies, so a running blend keeps its colours and property name even if
    // the component's fields change meanwhile.
    engine::Handle<engine::Graphic> g = material;
    engine::Color from = startColor, to = endColor;
    std::string property = propertyName;
    return engine::TweenManager::Main().To(
        [] { return 0.f; },
        [g, from, to, property](float t) {
            // Red going from 0.2 to 0.8 is 0.2 + 0.6 * 0.25 = 0.35 at t = 0.25. Once the graphic
            // is gone the step writes nothing.
            if (auto* graphic = g.Get())
                graphic->Properties().SetColor(property, {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                                          from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
        },
        1.f, duration);
}

}  // namespace ui
