#include "engine/gui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Canvas.h"
#include "engine/core/SceneObject.h"

namespace engine {

VIALMIX_REGISTER_TYPE(ScrollRect);

namespace {

float Axis(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float& Axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

// A critically damped spring towards `target`, reaching it in about
// `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = dt > 0.f ? (out - target) / dt : 0.f;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return Owner()->GetComponent<RectTransform>();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return;
    const Rect vr = v->GetRect();
    view_ = {vr.Min(), vr.Max()};
    Vec2 corners[4];
    c->GetWorldCorners(corners);
    Vec2 lo = v->WorldToLocal(corners[0]), hi = lo;
    for (const Vec2& w : corners) {
        const Vec2 p = v->WorldToLocal(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it were the view's size,
    // grown around its pivot.
    Vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    const Vec2 viewSize = view_.Size();
    for (int a = 0; a < 2; ++a) {
        const float excess = Axis(viewSize, a) - Axis(size, a);
        if (excess > 0.f) {
            Axis(center, a) -= excess * (Axis(c->pivot, a) - 0.5f);
            Axis(size, a) = Axis(viewSize, a);
        }
    }
    content_ = {center - size * 0.5f, center + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = content_.min, max = content_.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = view_.max.x - max.x, minOffset = view_.min.x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = view_.max.y - max.y, minOffset = view_.min.y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 now = c->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vec2 ScrollRect::LocalCursor(Vec2 screen) const {
    RectTransform* v = View();
    return v ? v->WorldToLocal(screen) : screen;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStart_ = LocalCursor(data.position);
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    const Vec2 delta = LocalCursor(data.position) - pointerStart_;
    Vec2 position = contentStart_ + delta;
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view_.Size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view_.Size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 delta = data.scrollDelta;
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    if (!c || !View()) return;
    UpdateBounds();
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0.f) {
        const Vec2 anchored = c->AnchoredPosition();
        Vec2 position = anchored;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0.f) {
                float speed = Axis(velocity_, a);
                Axis(position, a) = SmoothDamp(Axis(anchored, a), Axis(anchored, a) + Axis(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                Axis(velocity_, a) = speed;
            } else if (inertia) {
                Axis(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Axis(velocity_, a)) < 1.f) Axis(velocity_, a) = 0.f;
                Axis(position, a) += Axis(velocity_, a) * dt;
            } else {
                Axis(velocity_, a) = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - anchored);
        SetContentPosition(position);
    }
    const Vec2 now = c->AnchoredPosition();
    if (dragging_ && inertia && dt > 0.f) {
        const Vec2 fresh = (now - prevPosition_) * (1.f / dt);
        const float k = std::min(1.f, dt * 10.f);
        velocity_ = velocity_ + (fresh - velocity_) * k;
    }
    if (!hasPrev_ || view_ != prevView_ || content_ != prevContent_ || now != prevPosition_) {
        const bool notify = hasPrev_;
        prevView_ = view_;
        prevContent_ = content_;
        prevPosition_ = now;
        hasPrev_ = true;
        if (notify) onValueChanged.Invoke(NormalizedPosition());
    }
}

Vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        const float cs = Axis(content_.Size(), a), vs = Axis(view_.Size(), a);
        if (cs <= vs) Axis(out, a) = Axis(view_.min, a) > Axis(content_.min, a) ? 1.f : 0.f;
        else Axis(out, a) = (Axis(view_.min, a) - Axis(content_.min, a)) / (cs - vs);
    }
    return out;
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = Axis(content_.Size(), axis) - Axis(view_.Size(), axis);
    const float minPosition = Axis(view_.min, axis) - value * hidden;
    Vec2 anchored = c->AnchoredPosition();
    const float target = Axis(anchored, axis) + minPosition - Axis(content_.min, axis);
    if (std::fabs(Axis(anchored, axis) - target) > 0.01f) {
        Axis(anchored, axis) = target;
        c->SetAnchoredPosition(anchored);
        Axis(velocity_, axis) = 0.f;
        UpdateBounds();
    }
}

}  // namespace engine
