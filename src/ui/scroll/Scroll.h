#pragma once
// A stand-alone vertical scroller: drags, releases and wheel steps move a
// content rectangle inside a viewport, with an inertia of its own that loses
// `deceleration` of itself every frame in whole units. Positions are the
// content's anchored y (content anchored and pivoted at the viewport's top):
// 0 shows the top, the delta size (content less viewport height, never
// below 0) the bottom. Pointer positions become canvas units through the
// camera tagged `cameraTag`.

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/UIEvent.h"
#include "engine/scene2d/Camera.h"

namespace ui {

class Scroll : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IDragHandler,
               public engine::IScrollHandler {
    VIALMIX_TYPE(Scroll, engine::Component)
public:
    static constexpr std::size_t OFFSETS_AVERAGED = 4;

    // Scene data.
    std::string cameraTag = "MainCamera";
    engine::Handle<engine::RectTransform> canvasRect, viewport, content;
    float deceleration = 0.135f;
    float scrollSensitivity = 1.f;
    engine::UIEvent<> onValueChanged;

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float Velocity() const { return velocity_; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnScroll(engine::PointerEventData& data) override;

    // The late-frame step (public for tests that drive frames by hand).
    void Step();

protected:
    void Awake() override;
    void LateUpdate(const engine::Time&) override { Step(); }

private:
    engine::Vec2 ToCanvas(engine::Vec2 pointer) const;
    void AddOffset(float offset);
    void AddDrag(engine::Vec2 pointer);
    void MoveContent(float d);
    float DeltaSize() const;

    std::vector<engine::Vec2> dragCoordinates_;
    std::vector<float> offsets_;
    engine::Rect viewportOld_, contentOld_;
    float offset_ = 0.f;
    float velocity_ = 0.f;
    bool changesMade_ = false;
    engine::Handle<engine::Camera> mainCamera_;
};

}  // namespace ui
