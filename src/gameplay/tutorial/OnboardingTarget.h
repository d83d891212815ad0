#pragma once
// Marks an interface element an onboarding can point at. The overlay finds
// the targets whose `variable` is the chosen onboarding's, draws the target
// above itself and, when the player taps it, closes the popups (unless
// `skipPopupClear`) and then runs Action(): by default the click of the
// button on the same scene object, whatever its interactable state, as a tap
// on it would have done had the overlay not been there.

#include <string>

#include "engine/core/Component.h"
#include "gameplay/tutorial/OnboardingVariable.h"

namespace gameplay {

class OnboardingTarget : public engine::Component {
    VIALMIX_TYPE(OnboardingTarget, engine::Component)
public:
    std::string tutorialName;  // reported as "tutorial_" + name when the onboarding closes
    OnboardingVariable* variable = nullptr;
    bool skipPopupClear = false;

    virtual void Initialize() {}
    virtual void Action();
};

}  // namespace gameplay
