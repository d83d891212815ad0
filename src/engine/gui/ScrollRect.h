#pragma once
// Drags a content rectangle inside a viewport (the viewport defaults to the
// scroll rect's own rectangle; the content should be a child of it).
//
// Dragging moves the content with the pointer. Past an edge, Elastic
// movement lets it follow with resistance (rubber band) and springs it back
// after release (a critically damped spring, `elasticity` seconds); Clamped
// movement stops it at the edge; Unrestricted lets it go. After release with
// `inertia`, the content coasts: velocity (units per second, measured while
// dragging) decays by `decelerationRate` per second and stops below 1 unit/s.
// Each frame (LateUpdate) the content or viewport moved, onValueChanged gets
// the normalised position: 0 at the bottom (left), 1 at the top (right).
// A wheel scroll moves the content by scrollDelta × scrollSensitivity (wheel
// up moves a vertical list towards its top).

#include "engine/gui/PointerEventData.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    VIALMIX_TYPE(ScrollRect, Component)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    UIEvent<Vec2> onValueChanged;

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition();
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity_ = {}; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }
    void OnScroll(PointerEventData& data) override;

    // The per-frame step, with the frame's unscaled delta (LateUpdate).
    void Step(float dt);

protected:
    void LateUpdate(const Time& time) override { Step(time.unscaledDeltaTime); }
    void OnDisable() override;

private:
    struct Box {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        friend bool operator==(const Box&, const Box&) = default;
    };
    RectTransform* View() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalized(float value, int axis);
    Vec2 LocalCursor(Vec2 screen) const;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
    Box view_, content_;
    Box prevView_, prevContent_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
