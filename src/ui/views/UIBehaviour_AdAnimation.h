#pragma once
// Draws attention to an ad offer while its flag is set: the group fades in,
// the frames and the middle area pulse every second, and the middle area
// blinks grey and red four times (1.2 s), ending red. When the flag clears
// the group fades out and the pulse, the blink and their tweens stop.

#include <vector>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/variables/BoolVariable.h"

namespace ui {

class UIBehaviour_AdAnimation : public engine::Component {
    VIALMIX_TYPE(UIBehaviour_AdAnimation, engine::Component)
public:
    static constexpr float kBlinkTime = 0.15f;
    static constexpr int kBlinkCount = 8;

    std::vector<engine::Handle<engine::Image>> frameViews;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Image> middleAreaView;
    framework::BoolVariable* trigger = nullptr;
    engine::Color redColor{1.f, 0.f, 0.f, 1.f};
    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1.f};

    // The change callback of the trigger.
    void Trigger();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Pulse();
    engine::Routine Blink();
    engine::RoutineHandle pulse_, blink_;
};

}  // namespace ui
