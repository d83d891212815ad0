#include "engine/gui/Graphic.h"

#include "engine/gui/Canvas.h"
#include "engine/core/RectTransform.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Graphic);

RectTransform* Graphic::GetRectTransform() const { return Owner()->GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return Owner()->GetComponentInParent<Canvas>(true); }

bool Graphic::Visible(const CanvasWalkState& s) {
    if (!s.clipped) return true;
    if (s.clip.width <= 0.f || s.clip.height <= 0.f) return false;
    const Rect& r = s.rect;
    const Vec2 c[4] = {s.world.Apply({r.x, r.y}), s.world.Apply({r.x + r.width, r.y}),
                       s.world.Apply({r.x + r.width, r.y + r.height}), s.world.Apply({r.x, r.y + r.height})};
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Vec2& p : c) {
        if (p.x < x0) x0 = p.x;
        if (p.y < y0) y0 = p.y;
        if (p.x > x1) x1 = p.x;
        if (p.y > y1) y1 = p.y;
    }
    return x1 >= s.clip.x && x0 <= s.clip.x + s.clip.width && y1 >= s.clip.y && y0 <= s.clip.y + s.clip.height;
}

DrawCommand& Graphic::Begin(DrawList& list, DrawKind kind, const CanvasWalkState& s) const {
    DrawCommand& c = list.Add(kind);
    c.source = this;
    c.world = false;
    c.order = s.order;
    c.color = color;
    c.color.a *= s.alpha;
    const Rect& r = s.rect;
    c.quad[0] = s.world.Apply({r.x, r.y});
    c.quad[1] = s.world.Apply({r.x + r.width, r.y});
    c.quad[2] = s.world.Apply({r.x + r.width, r.y + r.height});
    c.quad[3] = s.world.Apply({r.x, r.y + r.height});
    c.clipped = s.clipped;
    c.clip = s.clip;
    c.material.assign(material);
    c.properties.AssignFrom(properties_);
    return c;
}

bool Graphic::HitTest(Vec2 screen, const CanvasWalkState& s) const {
    if (!s.hasRect) return false;
    if (s.clipped && !(screen.x >= s.clip.x && screen.y >= s.clip.y && screen.x <= s.clip.x + s.clip.width &&
                       screen.y <= s.clip.y + s.clip.height))
        return false;
    const Affine2D inv = s.world.Inverse();
    if (s.world.Determinant() == 0.f) return false;
    return s.rect.Contains(inv.Apply(screen));
}

}  // namespace engine
