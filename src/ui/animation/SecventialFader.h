#pragma once
// Fades groups of UI graphics in or out one group after another: group i
// starts at (i - shift) x the delay, where shift counts the groups made of a
// single element that is an exception for this direction. An element whose
// ignore condition holds (its value differs from inverseCondition) is
// skipped but keeps its group's slot. Raycasts are switched before or after
// each element's fade as the element says. The sequence comes back paused;
// the caller plays it. A new build kills the previous sequence.

#include <vector>

#include "engine/core/Component.h"
#include "engine/gui/Graphic.h"
#include "engine/animation/Sequence.h"
#include "framework/variables/BoolVariable.h"

namespace ui {

enum class ToggleRaycastType { BeforeAnimation = 0, AfterAnimation = 1 };

struct UiElement {
    UiElement() = default;
    explicit UiElement(engine::Graphic* graphic) : element(graphic) {}

    engine::Handle<engine::Graphic> element;
    framework::BoolVariable* ignoreCondition = nullptr;
    bool inverseCondition = false;
    bool disableRaycast = false;
    ToggleRaycastType disableRaycastEvent = ToggleRaycastType::BeforeAnimation;
    bool enableRaycast = false;
    ToggleRaycastType enableRaycastEvent = ToggleRaycastType::BeforeAnimation;
};

class SecventialFader : public engine::Component {
    VIALMIX_TYPE(SecventialFader, engine::Component)
public:
    enum class AnimationType { In = 0, Out = 1 };
    struct Exception {
        engine::Handle<engine::Graphic> object;
        AnimationType animationType = AnimationType::In;
    };

    // None when disabled or destroyed, or (with ignoreIfAlreadyPlaying) while
    // the last sequence still plays.
    engine::Sequence CreateAnimationIn(bool ignoreIfAlreadyPlaying);
    engine::Sequence CreateAnimationOut(bool ignoreIfAlreadyPlaying);
    engine::Sequence CreateAnimationOutInstant(bool ignoreIfAlreadyPlaying);

    float FadeDuration() const { return fadeDuration_; }
    void SetFadeDuration(float value) { fadeDuration_ = value > 0.f ? value : 0.f; }
    float ButtonsDelay() const { return buttonsDelay_; }
    void SetButtonsDelay(float value) { buttonsDelay_ = value > 0.f ? value : 0.f; }

    std::vector<std::vector<UiElement>> objects;
    std::vector<Exception> exceptions;

protected:
    void OnEnable() override;

private:
    engine::Sequence GetAnimationSequence(bool ignoreIfAlreadyPlaying, float fadeValue, AnimationType type,
                                          float duration, float delay);
    static void ToggleRaycast(const UiElement& element, AnimationType type, ToggleRaycastType moment);

    float fadeDuration_ = 0.f;
    float buttonsDelay_ = 0.f;
    int exceptionIndex_ = 0;
    engine::Sequence sequence_;
};

}  // namespace ui
