#pragma once
// A hidden opener: `pressTimesRequired` presses of its button, each within
// `duration` seconds of the last, show `objectToActivate`. A pause longer
// than `duration` starts the count again.

#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "ui/views/ButtonElement.h"

namespace ui {

class UI_DebugActivator : public ButtonElement {
    VIALMIX_TYPE(UI_DebugActivator, ButtonElement)
public:
    float duration = 2.f;
    int pressTimesRequired = 5;
    engine::Handle<engine::SceneObject> objectToActivate;

    void OnButtonClick() override;
    int PressTimes() const { return pressTimes_; }

private:
    int pressTimes_ = 0;
    engine::RoutineHandle autoStopRoutine_;
};

}  // namespace ui
