#pragma once
// The "Level complete!" strip: it sweeps open across the win screen while its
// text and white backing fade in and its gradient's second colour blends from
// the start to the end colour, waits, then the text shrinks away and the strip
// fades out. It resets when it starts and on each next-level press.

#include "engine/animation/TweenHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/FloatVariable.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace ui {

class StripAnimator : public engine::Component, public IStripAnimator {
    VIALMIX_TYPE(StripAnimator, engine::Component)
public:
    // The strip's gradient material: its second colour.
    static constexpr const char* kColorB = "_Color2";
    static constexpr float kWidthMargin = 125.f;
    static constexpr float kMoveExtra = 0.15f;

    float stripColorAnimationDuration = 0.6f;
    float stripBackgroundDisappearDuration = 0.2f;
    engine::Color startGradientStripColorB, endGradientStripColorB;
    engine::Handle<engine::Image> stripImage, stripWhiteBackground;
    engine::Handle<engine::Text> stripText;
    engine::Handle<engine::RectTransform> stripRectTransform;
    framework::FloatVariable* stripDisappearDuration = nullptr;
    framework::FloatVariable* stripMoveDuration = nullptr;
    framework::FloatVariable* stripWaitTime = nullptr;
    framework::SimpleEvent* onNextLevelButtonPressed = nullptr;
    engine::Handle<engine::RectTransform> winScreenCanvas;

    engine::Sequence CreateStripAnimation() override;
    void ResetAnimation();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetWidth(float width);

    engine::TweenHandle gradientTween_;
    float width_ = 0.f;
};

}  // namespace ui
