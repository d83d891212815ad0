/*
 * Uses one shared flag as the session's state: a press with the flag off opens a session, and a
 * press with it on closes and judges it. The delayed call clears the same flag, so after a timeout
 * the next press opens a new session instead of checking the counters.
 */
#include "ui/menus/UI_DebugController.h"

#include <string>

#include "engine/core/Engine.h"
#include "framework/runtime/Log.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_DebugController);

namespace {
double Now() { return engine::Engine::Current().GetTime().realtimeSinceStartup; }
}  // namespace

void UI_DebugController::Start() {
    if (engine::Button* b = debugButton.Get()) b->Owner()->SetActive(false);
}

void UI_DebugController::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (!debugActivationSessionStarted) return;
    auto& scheduler = engine::RoutineScheduler::Main();
    if (!debugActivationSessionStarted->Value()) {
        // Cleared before the flag goes up, so presses made outside a session do not count towards
        // it.
        for (auto& c : counters)
            if (c) c->ResetCounter();
        framework::Log::Message(kSessionStarted, {}, 200);
        startTime_ = Now();
        debugActivationSessionStarted->SetValue(true);
        scheduler.Stop(autoStopSession_);
        framework::BoolVariable* flag = debugActivationSessionStarted;
        // Captures the variable and not the controller, so ending the session does not depend on
        // this component still being alive.
        autoStopSession_ = scheduler.CallDelayed(debugAutoStopDuration ? debugAutoStopDuration->Value() : 0.f,
                                                 [flag] { flag->SetValue(false); }, true);
        return;
    }
    // The session ends before the counters are checked, so a failed attempt closes it too and the
    // next press starts over.
    debugActivationSessionStarted->SetValue(false);
    // A timer left running could cut the next session short.
    scheduler.Stop(autoStopSession_);
    // A missing counter fails the check, although the reset above merely skips it.
    for (auto& c : counters)
        if (!c || !c->IsValidated()) return;
    if (engine::Button* b = debugButton.Get()) b->Owner()->SetActive(true);
    framework::Log::Message("Debugging session opened in " + std::to_string(Now() - startTime_) + " seconds.", {}, 200);
}

}  // namespace ui
