/*
 * GetRandomPosition draws a point in the local space of the bubble's parent, then carries it to
 * world space through the parent's corners. Start only installs the callback, so each call to it
 * reads the rects as they are at that moment.
 */
#include "economy/rewards/FloatingBubbleRandomPositionSetter.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace economy {

VIALMIX_REGISTER_TYPE(FloatingBubbleRandomPositionSetter);

engine::Vec3 FloatingBubbleRandomPositionSetter::GetRandomPosition() const {
    engine::RectTransform* bubble = bubbleRectTransform.Get();
    engine::RectTransform* area = bubbleMoveArea.Get();
    if (!bubble || !area) return {};
    const engine::Vec2 room = area->Size() - bubble->Size();
    // Half the spare room on each axis: an area 400 wide and a bubble 100 wide give x from -150 to
    // 150. A bubble larger than the area has negative room, which becomes 0, so it is centred on
    // that axis.
    const float hx = std::max(0.f, room.x * 0.5f), hy = std::max(0.f, room.y * 0.5f);
    const engine::Vec2 local{engine::Random::Range(-hx, hx), engine::Random::Range(-hy, hy)};
    engine::RectTransform* parent = bubble->ParentRect();
    if (!parent) return {local.x, local.y, 0.f};
    // From the parent's space (origin at its pivot) to the world through its
    // corners, which the layout keeps up to date.
    engine::Vec2 corners[4];
    parent->GetWorldCorners(corners);
    const engine::Rect r = parent->GetRect();
    // The share of the parent's width left of the point: with r.x at -200 and a width of 400, a
    // local x of 100 gives 0.75. A parent without width would divide by zero, so its middle is
    // used.
    const float u = r.width > 0.f ? (local.x - r.x) / r.width : 0.5f;
    const float v = r.height > 0.f ? (local.y - r.y) / r.height : 0.5f;
    const engine::Vec2 p = corners[0] + (corners[1] - corners[0]) * u + (corners[3] - corners[0]) * v;
    return {p.x, p.y, 0.f};
}

void FloatingBubbleRandomPositionSetter::Start() {
    if (!floatingBubbleStartPositionPromise) return;
    engine::Handle<FloatingBubbleRandomPositionSetter> self(this);
    // The promise can still hold this callback when the component is gone; the handle is then
    // empty and the zero vector is returned.
    floatingBubbleStartPositionPromise->Set([self] { return self ? self->GetRandomPosition() : engine::Vec3{}; });
}

}  // namespace economy
