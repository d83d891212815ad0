#pragma once
// Tween properties over the board's UI parts, held by handle so a tween that
// outlives its part reads nothing and writes nothing.

#include "engine/animation/TweenShortcuts.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Graphic.h"

namespace leaderboards {

inline engine::TweenProperty<engine::Color> GraphicColor(engine::Graphic* graphic) {
    engine::Handle<engine::Graphic> h(graphic);
    return {[h] { return h.Get() ? h->color : engine::Color{}; },
            [h](engine::Color c) {
                if (auto* g = h.Get()) g->color = c;
            }};
}

inline engine::TweenProperty<engine::Vec2> AnchoredPosition(engine::RectTransform* rect) {
    engine::Handle<engine::RectTransform> h(rect);
    return {[h] { return h.Get() ? h->AnchoredPosition() : engine::Vec2{}; },
            [h](engine::Vec2 p) {
                if (auto* r = h.Get()) r->SetAnchoredPosition(p);
            }};
}

}  // namespace leaderboards
