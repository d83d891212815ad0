#include "engine/gui/LayoutGroup.h"

#include <algorithm>

#include "engine/gui/LayoutElement.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"

namespace engine {

VIALMIX_REGISTER_TYPE(LayoutElement);
VIALMIX_REGISTER_TYPE(LayoutGroup);
VIALMIX_REGISTER_TYPE(HorizontalLayoutGroup);
VIALMIX_REGISTER_TYPE(VerticalLayoutGroup);

namespace {

RectTransform* LaidOut(SceneObject* child, const LayoutElement*& element) {
    if (!child->ActiveSelf()) return nullptr;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) return nullptr;
    element = child->GetComponent<LayoutElement>();
    if (element && (!element->Enabled() || element->ignoreLayout)) {
        if (element->ignoreLayout && element->Enabled()) return nullptr;
        element = nullptr;
    }
    return rt;
}

float Current(const RectTransform& rt, int axis) {
    const Rect r = rt.GetRect();
    return axis == 0 ? r.width : r.height;
}

float Preferred(const RectTransform& rt, const LayoutElement* e, int axis) {
    if (e) {
        const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (p >= 0.f) return p;
    }
    return Current(rt, axis);
}

float Flexible(const LayoutElement* e, int axis, bool forceExpand) {
    float f = e ? (axis == 0 ? e->flexibleWidth : e->flexibleHeight) : -1.f;
    if (f < 0.f) f = 0.f;
    return forceExpand ? std::max(f, 1.f) : f;
}

// Anchors the child at the parent's upper-left corner on `axis` and places
// it `pos` from the parent's left (x) or top (y) edge.
void Place(RectTransform& rt, int axis, float pos, const float* size) {
    const float keep = Current(rt, axis);
    Vec2 anchored = rt.AnchoredPosition();
    if (axis == 0) {
        rt.anchorMin.x = rt.anchorMax.x = 0.f;
        rt.sizeDelta.x = size ? *size : keep;
        anchored.x = pos + rt.sizeDelta.x * rt.pivot.x;
    } else {
        rt.anchorMin.y = rt.anchorMax.y = 1.f;
        rt.sizeDelta.y = size ? *size : keep;
        anchored.y = -pos - rt.sizeDelta.y * (1.f - rt.pivot.y);
    }
    rt.SetAnchoredPosition(anchored);
}

}  // namespace

void LayoutGroup::Apply() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const Rect r = self->GetRect();
    SceneObject* owner = Owner();
    const std::size_t count = owner->ChildCount();
    for (int axis = 0; axis < 2; ++axis) {
        const bool mainAxis = (axis == 0) == horizontal_;
        const float size = axis == 0 ? r.width : r.height;
        const float inner = size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
        const float startPad = axis == 0 ? padding.left : padding.top;
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        const float align = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
        const LayoutElement* e = nullptr;
        if (mainAxis) {
            float total = 0.f, flexTotal = 0.f;
            int n = 0;
            for (std::size_t i = 0; i < count; ++i) {
                RectTransform* rt = LaidOut(owner->Child(i), e);
                if (!rt) continue;
                total += Preferred(*rt, e, axis);
                flexTotal += Flexible(e, axis, expand);
                ++n;
            }
            if (n == 0) continue;
            total += spacing * static_cast<float>(n - 1);
            const float extra = std::max(0.f, inner - total);
            float pos = startPad;
            if (flexTotal == 0.f || extra == 0.f) pos += (inner - total) * align;
            for (std::size_t i = 0; i < count; ++i) {
                RectTransform* rt = LaidOut(owner->Child(i), e);
                if (!rt) continue;
                const float p = Preferred(*rt, e, axis);
                const float share = flexTotal > 0.f ? extra * Flexible(e, axis, expand) / flexTotal : 0.f;
                const float slot = p + share;
                if (control) {
                    Place(*rt, axis, pos, &slot);
                } else {
                    const float cur = Current(*rt, axis);
                    Place(*rt, axis, pos + (slot - cur) * align, nullptr);
                }
                pos += slot + spacing;
            }
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                RectTransform* rt = LaidOut(owner->Child(i), e);
                if (!rt) continue;
                const float p = Preferred(*rt, e, axis);
                const float s = control ? (Flexible(e, axis, expand) > 0.f ? inner : std::min(p, inner)) : Current(*rt, axis);
                Place(*rt, axis, startPad + (inner - s) * align, control ? &s : nullptr);
            }
        }
    }
}

}  // namespace engine
