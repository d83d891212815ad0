/*
 * Turns requests about a rectangle's size or corners into writes to its offsets, anchors, pivot or
 * local position. The width and height setters go through SetSize, while the corner setters work
 * out from size and pivot where the pivot must land and hand that to PlaceAt. Nothing is
 * remembered between calls, so set size and pivot before placing a corner, since a later change to
 * them can move it.
 */
#include "framework/extensions/RectTransformExtensions2.h"

#include <cmath>

#include "framework/extensions/ArgumentError.h"

namespace framework {
namespace {
engine::Vec2 ParentSize(const engine::RectTransform& trans) {
    const engine::RectTransform* parent = trans.ParentRect();
    return parent ? parent->GetRect().Size() : engine::Vec2{};
}
void PlaceAt(engine::RectTransform& trans, float x, float y) {
    trans.SetLocalPosition({x, y, trans.LocalPosition().z});
}
}  // namespace

void RectTransformExtensions2::SetSize(engine::RectTransform& trans, engine::Vec2 newSize) {
    const engine::Vec2 size = GetSize(trans);
    const engine::Vec2 d = newSize - size;
    // Both offsets are read before either is written, so the second write still starts from the
    // old value. Growing a width of 100 to 140 with pivot.x 0.25 gives d.x = 40: offsetMin.x drops
    // by 10 and offsetMax.x rises by 30.
    const engine::Vec2 offsetMin = trans.OffsetMin(), offsetMax = trans.OffsetMax();
    trans.SetOffsetMin({offsetMin.x - d.x * trans.pivot.x, offsetMin.y - d.y * trans.pivot.y});
    trans.SetOffsetMax({offsetMax.x + d.x * (1.f - trans.pivot.x), offsetMax.y + d.y * (1.f - trans.pivot.y)});
}

void RectTransformExtensions2::SetWidth(engine::RectTransform& trans, float newSize) {
    // Handing back the current height makes d.y zero, so the vertical offsets keep their values.
    SetSize(trans, {newSize, GetHeight(trans)});
}

void RectTransformExtensions2::SetHeight(engine::RectTransform& trans, float newSize) {
    SetSize(trans, {GetWidth(trans), newSize});
}

void RectTransformExtensions2::SetPivotAndAnchors(engine::RectTransform& trans, engine::Vec2 aVec) {
    trans.pivot = aVec;
    trans.anchorMin = aVec;
    trans.anchorMax = aVec;
}

void RectTransformExtensions2::AnchorToCorners(engine::RectTransform* transform) {
    if (!transform) throw ArgumentError("Value cannot be null.", "transform");
    if (!transform->ParentRect()) return;
    const engine::Vec2 parent = ParentSize(*transform);
    const engine::Vec2 offsetMin = transform->OffsetMin(), offsetMax = transform->OffsetMax();
    // The new anchors are computed from the old offsets, so zeroing must come last. With a parent
    // width of 200, anchorMin.x 0.5 and offsetMin.x -50, the anchor becomes 0.25.
    transform->anchorMin = {transform->anchorMin.x + offsetMin.x / parent.x,
                            transform->anchorMin.y + offsetMin.y / parent.y};
    transform->anchorMax = {transform->anchorMax.x + offsetMax.x / parent.x,
                            transform->anchorMax.y + offsetMax.y / parent.y};
    transform->SetOffsetMin({0.f, 0.f});
    transform->SetOffsetMax({0.f, 0.f});
}

void RectTransformExtensions2::SetBottomLeftPosition(engine::RectTransform& trans, engine::Vec2 newPos) {
    const engine::Vec2 size = GetSize(trans);
    // The corner is shifted to the pivot: size (100, 40), pivot (0.5, 0.5) and newPos (0, 0) give
    // (50, 20).
    PlaceAt(trans, newPos.x + trans.pivot.x * size.x, newPos.y + trans.pivot.y * size.y);
}

void RectTransformExtensions2::SetTopLeftPosition(engine::RectTransform& trans, engine::Vec2 newPos) {
    const engine::Vec2 size = GetSize(trans);
    PlaceAt(trans, newPos.x + trans.pivot.x * size.x, newPos.y - (1.f - trans.pivot.y) * size.y);
}

void RectTransformExtensions2::SetBottomRightPosition(engine::RectTransform& trans, engine::Vec2 newPos) {
    const engine::Vec2 size = GetSize(trans);
    PlaceAt(trans, newPos.x - (1.f - trans.pivot.x) * size.x, newPos.y + trans.pivot.y * size.y);
}

void RectTransformExtensions2::SetRightTopPosition(engine::RectTransform& trans, engine::Vec2 newPos) {
    const engine::Vec2 size = GetSize(trans);
    PlaceAt(trans, newPos.x - (1.f - trans.pivot.x) * size.x, newPos.y - (1.f - trans.pivot.y) * size.y);
}

void RectTransformExtensions2::AnchorInPivot(engine::RectTransform& trans) {
    const engine::Vec2 parent = ParentSize(trans);
    const engine::Vec2 p = trans.AnchoredPosition();
    const float ax = std::fabs(p.x) / parent.x + p.x < 0.f ? 0.f : 0.5f;
    const float ay = std::fabs(p.y) / parent.y + p.y < 0.f ? 0.f : 0.5f;
    trans.anchorMin = {ax, ay};
    trans.anchorMax = {ax, ay};
}

}  // namespace framework
