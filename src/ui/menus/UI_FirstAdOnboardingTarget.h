#pragma once
// An onboarding target whose action is a callback (set by the screen that
// uses it) instead of a button's click.

#include "framework/events/Action.h"
#include "gameplay/tutorial/OnboardingTarget.h"

namespace ui {

class UI_FirstAdOnboardingTarget : public gameplay::OnboardingTarget {
    VIALMIX_TYPE(UI_FirstAdOnboardingTarget, gameplay::OnboardingTarget)
public:
    framework::Action<> onAction;

    void Action() override;
};

}  // namespace ui
