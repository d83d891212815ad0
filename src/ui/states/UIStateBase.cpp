/*
 * Routes a state's activation to its owning system, where the state's class decides which slot it
 * takes. A state without a system ignores Activate.
 */
#include "ui/states/UIStateBase.h"

#include "engine/core/RoutineScheduler.h"
#include "ui/states/UIState.h"
#include "ui/states/UIStatePassivePopup.h"
#include "ui/states/UISystem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIState);
VIALMIX_REGISTER_TYPE(UIStatePopup);
VIALMIX_REGISTER_TYPE(UIStatePassivePopup);

void UIStateBase::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_system", system_);
}

void UIStateBase::Activate() {
    if (system_) system_->ChangeState(this);
}

bool UIStateBase::IsPopupKind(const UIStateBase* state) { return state && state->IsA<UIStatePopup>(); }

void UIState::ActivateDelayed(float delay) {
    // The state may be gone when the delay ends, in which case nothing switches.
    engine::Handle<UIState> self(this);
    engine::RoutineScheduler::Main().CallDelayed(delay, [self] {
        if (auto* s = self.Get()) s->Activate();
    });
}

}  // namespace ui
