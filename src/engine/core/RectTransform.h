#pragma once
// The placement of a UI element inside its parent's rectangle.
//
// With the parent's rectangle P (in the parent's local space, origin at the
// parent's pivot): the anchor points are P.min + anchorMin·P.size and
// P.min + anchorMax·P.size; the element's size is (anchor max point − anchor
// min point) + sizeDelta; its pivot sits at the anchor min point +
// (anchor max point − anchor min point)·pivot + anchoredPosition, and that
// point is the object's local position. offsetMin/offsetMax are the element's
// lower-left and upper-right corners measured from the anchor points; setting
// one moves that edge only. An element whose parent has no RectTransform
// takes a zero-size parent rectangle at the parent's origin.
//
// Two ways to move an element both work: through the anchored position (or
// SetLocalPosition), or by writing the scene Transform's x and y (as tweens
// and hiding at (10000, 10000) do). The anchored position is kept, so an
// element stays pinned to its anchors when the parent's size changes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component {
    VIALMIX_TYPE(RectTransform, Component)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.f, 100.f};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Sets anchors, pivot, offsets in one go (builders).
    void Set(Vec2 anchorMinValue, Vec2 anchorMaxValue, Vec2 pivotValue, Vec2 anchoredPosition, Vec2 sizeDeltaValue);
    // Stretches over the whole parent (anchors 0..1, zero offsets).
    void Stretch();

    // The rectangle in this element's own local space (origin at the pivot).
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // Keeps the anchors and pivot; changes sizeDelta so the size on one
    // axis (0 = x, 1 = y) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The pivot's position in the parent's space (== the scene Transform's x,
    // y) and the Transform's z.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);

    // Corners in world space (screen pixels under a screen-space canvas):
    // bottom-left, bottom-right, top-right, top-left.
    void GetWorldCorners(Vec2 out[4]) const;
    // Axis-aligned world box of the corners.
    Rect WorldRect() const;
    // A world point in this element's local space (rect space).
    Vec2 WorldToLocal(Vec2 world) const;
    bool ContainsWorldPoint(Vec2 world) const { return GetRect().Contains(WorldToLocal(world)); }

    RectTransform* ParentRect() const;
    // Re-reads the scene Transform and the parent's rectangle (see above).
    void Sync() const;
    // The same, for walkers that already know the parent's rectangle; returns
    // this element's rectangle.
    Rect SyncWithParent(const Rect& parentRect) const;

private:
    Rect ParentRectValue() const;
    void SyncChain() const;
    Vec2 AnchorReference(const Rect& parent) const;
    mutable Vec2 anchored_;
    mutable Vec2 written_{0.f, 0.f};
    mutable bool synced_ = false;
};

}  // namespace engine
