#pragma once
// The bottom navigation bar: the button of the current screen is highlighted
// (bold label, highlight image faded in, rectangle grown), every other one
// plain. Popups change nothing. Selecting a selected button (or deselecting a
// plain one) does nothing, so announcing the same screen again restarts no
// animation. Starts with every button plain. Subscribes while enabled.

#include <vector>

#include "engine/gui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/animation/Sequence.h"
#include "engine/gui/Text.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace ui {

struct ButtonData {
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    UIStateBase* activeState = nullptr;
    bool isSelected = false;
    engine::Sequence selectSequence;
};

class ButtonsAnimator : public engine::Component {
    VIALMIX_TYPE(ButtonsAnimator, engine::Component)
public:
    engine::Vec2 increaseDelta{220.f, 180.f};
    engine::Vec2 normalDelta{180.f, 150.f};
    float fadeDuration = 0.2f;
    float scaleDuration = 0.2f;
    std::vector<ButtonData> buttonsData;
    UISystem* uiSystem = nullptr;

    void OnStateChanged(UIStateBase* state, bool isPopup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(ButtonData& button, bool select);
};

}  // namespace ui
