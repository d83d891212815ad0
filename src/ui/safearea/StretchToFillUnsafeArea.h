#pragma once
// On its first frame, grows its rectangle over the top or the bottom inset
// (in canvas units), pinned at the edge that faces the safe area: a bar's
// background then runs under the notch or the home bar.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace ui {

class StretchToFillUnsafeArea : public engine::Component {
    VIALMIX_TYPE(StretchToFillUnsafeArea, engine::Component)
public:
    enum class ScreenPosition { None = 0, Top = 1, Bottom = 2 };
    static constexpr float EPSILON = 0.01f;

    // Scene data.
    ScreenPosition screenPosition = ScreenPosition::None;
    engine::Handle<engine::RectTransform> parentCanvas;  // the canvas's own rectangle

    void UpdateRectTransform();
    void StretchTop();
    void StretchBottom();

protected:
    void Start() override { UpdateRectTransform(); }

private:
    void Grow(float inset, engine::Vec2 pivot);
    float safeAreaTop_ = 0.f, safeAreaBottom_ = 0.f;
};

}  // namespace ui
