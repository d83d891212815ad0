#pragma once
// UI rectangle helpers over a RectTransform's own rect, anchors, offsets and
// pivot: sizes that grow about the pivot, corner placement, and moving the
// anchors onto the corners. The parent is a UI rectangle.

#include "engine/core/RectTransform.h"

namespace framework {

class RectTransformExtensions2 {
public:
    static float GetWidth(const engine::RectTransform& trans) { return trans.GetRect().width; }
    static float GetHeight(const engine::RectTransform& trans) { return trans.GetRect().height; }
    static engine::Vec2 GetSize(const engine::RectTransform& trans) { return trans.GetRect().Size(); }

    // Grows or shrinks the rectangle about its pivot: with d = newSize - size,
    // offsetMin -= d * pivot and offsetMax += d * (1 - pivot), per axis.
    static void SetSize(engine::RectTransform& trans, engine::Vec2 newSize);
    static void SetWidth(engine::RectTransform& trans, float newSize);
    static void SetHeight(engine::RectTransform& trans, float newSize);

    // Pivot, anchorMin and anchorMax all become `aVec`.
    static void SetPivotAndAnchors(engine::RectTransform& trans, engine::Vec2 aVec);
    // Moves the anchors onto the rectangle's corners (anchorMin += offsetMin /
    // parent size, anchorMax += offsetMax / parent size, offsets zero), so it
    // keeps its place and scales with its parent. Nothing without a parent;
    // a missing rectangle is an argument error naming "transform".
    static void AnchorToCorners(engine::RectTransform* transform);

    // Places a corner of the rectangle at `newPos` in the parent's space (z kept).
    static void SetBottomLeftPosition(engine::RectTransform& trans, engine::Vec2 newPos);
    static void SetTopLeftPosition(engine::RectTransform& trans, engine::Vec2 newPos);
    static void SetBottomRightPosition(engine::RectTransform& trans, engine::Vec2 newPos);
    static void SetRightTopPosition(engine::RectTransform& trans, engine::Vec2 newPos);

    // Both anchors to (ax, ay): ax is 0 when |x| / parent width + x < 0 and
    // 0.5 otherwise, x the anchored position's x; ay likewise with y and the
    // parent's height.
    static void AnchorInPivot(engine::RectTransform& trans);
};

}  // namespace framework
