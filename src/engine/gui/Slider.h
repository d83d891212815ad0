#pragma once
// A value between minValue and maxValue (whole numbers when asked), set by
// pressing or dragging across the slider's rectangle (left to right or bottom
// to top) while interactable, or from code. The fill rectangle stretches from
// the start to the value (its anchor max moves), the handle sits at the value
// (both anchors move). Each change of the value invokes onValueChanged.

#include "engine/gui/PointerEventData.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Selectable.h"
#include "engine/gui/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
    VIALMIX_TYPE(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);  // clamped (and rounded), notifies on change
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FromPointer(Vec2 screen);
    float value_ = 0.f;
};

}  // namespace engine
