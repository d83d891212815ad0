/*
 * Keeps a slider's number, its fill and handle anchors and its listeners in step. A press or drag
 * becomes a fraction along the slider's rectangle, which is mapped into the value range and handed
 * to Set. Set stores the value and moves the visuals before it notifies, so a listener sees both
 * already updated.
 */
#include "engine/gui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Slider);

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below, so it reads as the start.
    if (maxValue == minValue) return 0.f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.f, 1.f)); }
void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    // The bounds are ordered first because std::clamp needs low <= high, and minValue may be the
    // larger.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even when the value stays the same, so setting it again refreshes the anchors after a
    // change of limits or direction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo{0.f, 0.f}, hi{1.f, 1.f};
        // Reversed fills grow from the far end: at n = 0.25 the fill spans 0.75 to 1.
        if (reverse) (axis == 0 ? lo.x : lo.y) = 1.f - n;
        else (axis == 0 ? hi.x : hi.y) = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reverse ? 1.f - n : n;
        Vec2 lo{0.f, 0.f}, hi{1.f, 1.f};
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::FromPointer(Vec2 screen) {
    const RectTransform* rt = Owner()->GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->GetRect();
    const Vec2 local = rt->WorldToLocal(screen);
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.f) return;
    float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    // n was measured from the left or bottom edge, where reversed sliders have their maximum.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) FromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) FromPointer(data.position);
}

}  // namespace engine
