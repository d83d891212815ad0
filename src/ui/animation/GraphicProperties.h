#pragma once
// Tween properties of UI components, held by handle: a tween outliving its
// component reads neutral values and writes nothing.

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/animation/TweenShortcuts.h"

namespace ui {

inline engine::TweenProperty<engine::Color> GraphicColor(engine::Graphic* graphic) {
    engine::Handle<engine::Graphic> h(graphic);
    return {[h] { return h ? h->color : engine::Color{}; },
            [h](engine::Color c) {
                if (auto* g = h.Get()) g->color = c;
            }};
}

inline engine::TweenProperty<float> CanvasGroupAlpha(engine::CanvasGroup* group) {
    engine::Handle<engine::CanvasGroup> h(group);
    return {[h] { return h ? h->alpha : 0.f; },
            [h](float a) {
                if (auto* g = h.Get()) g->alpha = a;
            }};
}

// Fades a graphic's alpha; the tween belongs to the graphic's scene object,
// so it runs while the graphic itself is disabled.
inline engine::TweenHandle FadeGraphic(engine::Graphic* graphic, float alpha, float duration) {
    if (!graphic) return {};
    return engine::FadeTo(GraphicColor(graphic), alpha, duration, graphic->Owner());
}

}  // namespace ui
