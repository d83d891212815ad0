#pragma once
// A horizontal bar filled by sliding its fill rectangle: with fill f and the
// bar's width w (its size delta's x) the fill sits at (-(w (1 - f)), 0).
// Writing FillAmount clamps to 0..1 and slides there in 0.33 s, replacing a
// slide still running (same end, no two tweens on one rectangle);
// SetFillAmountInstant places it at once, unclamped.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/animation/TweenHandle.h"

namespace ui {

class ProgressBar : public engine::Component {
    VIALMIX_TYPE(ProgressBar, engine::Component)
public:
    static constexpr float kSlideDuration = 0.33f;

    engine::Handle<engine::RectTransform> fillBar;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    void SetFillAmountInstant(float value);

private:
    engine::Vec2 Target(float fill);
    float fillAmount_ = 0.f;
    engine::Handle<engine::RectTransform> thisRect_;
    engine::TweenHandle slide_;
};

}  // namespace ui
