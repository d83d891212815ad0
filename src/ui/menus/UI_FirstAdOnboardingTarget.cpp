/*
 * Forwards the onboarding target's action to whatever callback its onAction field holds.
 */
#include "ui/menus/UI_FirstAdOnboardingTarget.h"

#include "framework/runtime/ActionExtensions.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_FirstAdOnboardingTarget);

void UI_FirstAdOnboardingTarget::Action() { framework::ActionExtensions::Fire(onAction); }

}  // namespace ui
