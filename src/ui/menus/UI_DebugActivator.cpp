/*
 * Counts presses against a timer that each press restarts, and shows an object when the count is
 * reached.
 */
#include "ui/menus/UI_DebugActivator.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_DebugActivator);

void UI_DebugActivator::OnButtonClick() {
    ButtonElement::OnButtonClick();
    auto& scheduler = engine::RoutineScheduler::Main();
    // Without this, the timer of an earlier press would clear the count in the middle of a quick
    // series.
    scheduler.Stop(autoStopRoutine_);
    engine::Handle<UI_DebugActivator> self(this);
    autoStopRoutine_ = scheduler.CallDelayed(duration, [self] {
        if (self) self->pressTimes_ = 0;
    });
    // With 5 required, presses 1 to 4 leave here; the fifth shows the object and the count returns
    // to 0.
    if (++pressTimes_ < pressTimesRequired) return;
    if (engine::SceneObject* o = objectToActivate.Get()) o->SetActive(true);
    pressTimes_ = 0;
}

}  // namespace ui
