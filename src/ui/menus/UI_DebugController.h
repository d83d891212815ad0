#pragma once
// The session opener: a press starts a session (every counter back to 0, the
// session flag on, an automatic end after `debugAutoStopDuration` seconds);
// the next press ends it and, when every counter was pressed exactly its
// required number of times, shows `debugButton`. The button is hidden when
// the controller starts.

#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/gui/Button.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "ui/menus/UI_DebugCounter.h"
#include "ui/views/ButtonElement.h"

namespace ui {

class UI_DebugController : public ButtonElement {
    VIALMIX_TYPE(UI_DebugController, ButtonElement)
public:
    static constexpr const char* kSessionStarted = "Debugging session started.";

    framework::FloatVariable* debugAutoStopDuration = nullptr;
    std::vector<engine::Handle<UI_DebugCounter>> counters;
    engine::Handle<engine::Button> debugButton;
    framework::BoolVariable* debugActivationSessionStarted = nullptr;

    void OnButtonClick() override;
    bool SessionRunning() const { return debugActivationSessionStarted && debugActivationSessionStarted->Value(); }

protected:
    void Start() override;

private:
    engine::RoutineHandle autoStopSession_;
    double startTime_ = 0.0;
};

}  // namespace ui
