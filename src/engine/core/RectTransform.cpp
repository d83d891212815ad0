/*
 * Places a UI element by turning anchors, pivot and an anchored offset into the x and y of its
 * owner's Transform. The position is held twice, as that offset and as Transform coordinates, and
 * Sync reconciles them by comparing the Transform with what was last written. Sizes are not
 * cached: GetRect climbs the parent chain afresh on each call. World-space queries sync the
 * ancestors before they read the matrix.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/WorldTransform.h"

namespace engine {

VIALMIX_REGISTER_TYPE(RectTransform);

RectTransform* RectTransform::ParentRect() const {
    SceneObject* p = Owner() ? Owner()->Parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectValue() const {
    const RectTransform* p = ParentRect();
    return p ? p->GetRect() : Rect{};
}

// The point where an anchored position of zero puts the pivot. In a parent 200 wide with a centred
// pivot (x = -100), both anchors at 1 give 100, while anchors 0 and 1 with pivot 0.5 give 0.
Vec2 RectTransform::AnchorReference(const Rect& p) const {
    const Vec2 amin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vec2 amax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

void RectTransform::Sync() const { SyncWithParent(ParentRectValue()); }

void RectTransform::SyncChain() const {
    // Ancestors first, so the world matrix reads their current positions.
    const RectTransform* chain[64];
    int n = 0;
    for (const RectTransform* r = this; r && n < 64; r = r->ParentRect()) chain[n++] = r;
    while (n > 0) chain[--n]->Sync();
}

Rect RectTransform::SyncWithParent(const Rect& parent) const {
    Transform& t = Owner()->transform;
    const Vec2 ref = AnchorReference(parent);
    const Vec2 now{t.x, t.y};
    // If the Transform still holds the last written value, only the layout can have changed, so
    // the stored offset wins and the element follows its anchors. The first call adopts whatever
    // position the Transform has.
    if (!synced_ || now != written_) {
        anchored_ = now - ref;  // someone moved the Transform: adopt it
    } else {
        const Vec2 want = ref + anchored_;
        t.x = want.x;
        t.y = want.y;
    }
    written_ = {t.x, t.y};
    synced_ = true;
    const float w = (anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x;
    const float h = (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Sync();
    anchored_ = position;
    const Vec2 ref = AnchorReference(ParentRectValue());
    Owner()->transform.x = ref.x + position.x;
    Owner()->transform.y = ref.y + position.y;
    // Recording the write keeps the next Sync from taking it for an outside move.
    written_ = {Owner()->transform.x, Owner()->transform.y};
}

Vec2 RectTransform::OffsetMin() const {
    const Vec2 a = AnchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    const Vec2 a = AnchoredPosition();
    return {a.x + sizeDelta.x * (1.f - pivot.x), a.y + sizeDelta.y * (1.f - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 d = value - OffsetMin();
    sizeDelta = sizeDelta - d;
    // Moving the pivot by its share of the change holds the opposite edge still. With pivot 0.5
    // and d.x = 10, the width shrinks by 10 and the pivot moves 5, so the left edge moves 10 and
    // the right edge stays.
    SetAnchoredPosition(AnchoredPosition() + Vec2{d.x * (1.f - pivot.x), d.y * (1.f - pivot.y)});
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 d = value - OffsetMax();
    sizeDelta = sizeDelta + d;
    SetAnchoredPosition(AnchoredPosition() + Vec2{d.x * pivot.x, d.y * pivot.y});
}

void RectTransform::Set(Vec2 amin, Vec2 amax, Vec2 pv, Vec2 anchoredPosition, Vec2 size) {
    anchorMin = amin;
    anchorMax = amax;
    pivot = pv;
    sizeDelta = size;
    // Must come last, because the Transform position is computed from the new anchors and pivot.
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch() { Set({0.f, 0.f}, {1.f, 1.f}, pivot, {0.f, 0.f}, {0.f, 0.f}); }

Rect RectTransform::GetRect() const {
    const Rect p = ParentRectValue();
    const float w = (anchorMax.x - anchorMin.x) * p.width + sizeDelta.x;
    const float h = (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect p = ParentRectValue();
    // The anchors already supply part of the size: with anchors 0 and 1 in a parent 200 wide, a
    // size of 150 stores -50. An axis other than 0 counts as y.
    if (axis == 0) sizeDelta.x = size - (anchorMax.x - anchorMin.x) * p.width;
    else sizeDelta.y = size - (anchorMax.y - anchorMin.y) * p.height;
}

Vec3 RectTransform::LocalPosition() const {
    Sync();
    return Owner()->transform.LocalPosition();
}

void RectTransform::SetLocalPosition(Vec3 position) {
    Owner()->transform.z = position.z;
    const Vec2 ref = AnchorReference(ParentRectValue());
    SetAnchoredPosition(Vec2{position.x, position.y} - ref);
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    SyncChain();
    const Rect r = GetRect();
    const Affine2D m = WorldTransform::LocalToWorld(*Owner());
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x + r.width, r.y});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x, r.y + r.height});
}

Rect RectTransform::WorldRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    // Under rotation or mirroring any corner can be the extreme one, so all four are compared.
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    SyncChain();
    return WorldTransform::WorldToLocal(*Owner()).Apply(world);
}

}  // namespace engine
