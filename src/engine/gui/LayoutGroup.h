#pragma once
// Lays out the active children of its object (those with a RectTransform and
// without an ignoring LayoutElement) in a row (HorizontalLayoutGroup) or a
// column (VerticalLayoutGroup, top to bottom), inside the object's rectangle
// less `padding`, `spacing` apart.
//
// Main axis: each child's preferred size is its LayoutElement's preferred
// size or else its current size. With control of the child size, a child gets
// its preferred size plus, when the row is shorter than the space, a share of
// the rest by flexible weight (force expand gives every child weight 1).
// Without control, a child keeps its size and, with force expand, sits in a
// slot widened by that share, placed in the slot by the child alignment. When
// nothing expands, the whole row is placed by the child alignment.
// Cross axis: with control the child gets the full inner size when force
// expand (or a flexible weight) says so, else its preferred size capped by
// the inner size; without control it keeps its size. The child is placed by
// the child alignment.
// Children get anchors at the group's upper-left corner. The canvas runs
// layout before each hit-test and draw, parents before children.

#include "engine/core/Component.h"
#include "engine/gui/TextAnchor.h"

namespace engine {

struct Padding {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutGroup : public Component {
    VIALMIX_TYPE(LayoutGroup, Component)
public:
    Padding padding;
    float spacing = 0.f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Places the children now.
    void Apply();

protected:
    explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    bool horizontal_;
};

class HorizontalLayoutGroup : public LayoutGroup {
    VIALMIX_TYPE(HorizontalLayoutGroup, LayoutGroup)
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
    VIALMIX_TYPE(VerticalLayoutGroup, LayoutGroup)
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
