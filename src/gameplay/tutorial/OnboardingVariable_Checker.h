#pragma once
// Picks the onboarding to show: when `_onGameStart` is raised (one frame
// later with `_useDelay`, the default) it walks `_onboarding` in priority
// order and takes the first object whose item is switched on, whose level is
// at most `_levelVariable`'s value and which is not displayed yet. That one
// is marked displayed at once, so it is offered once whatever happens next,
// and one frame later `onboardingAction` is raised with it. At most one is
// chosen per check; nothing happens when none qualifies.

#include <vector>

#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/tutorial/OnboardingVariable.h"

namespace gameplay {

struct OnboardingObject {
    OnboardingVariable* variable = nullptr;
    framework::BoolVariable* displayed = nullptr;  // persistent: shown already
};

class OnboardingVariable_Checker : public engine::Asset {
    VIALMIX_TYPE(OnboardingVariable_Checker, engine::Asset)
public:
    explicit OnboardingVariable_Checker(std::string name = {}) : engine::Asset(std::move(name)) {}

    framework::Action<const OnboardingObject&> onboardingAction;
    framework::SimpleEvent* onGameStart = nullptr;
    framework::IntVariable* levelVariable = nullptr;
    std::vector<OnboardingObject> onboarding;
    bool useDelay = true;

    // Follows `onGameStart` (called when the asset is loaded; code-made
    // checkers call it themselves). Enabling twice subscribes once.
    void Enable();
    void Disable();
    void Check();
    void Checking();

    // "_onboarding" is listed as two arrays of the same length:
    // "_onboardingVariables" and "_onboardingDisplayed".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    struct Data {
        std::vector<OnboardingVariable*> variables;
        std::vector<framework::BoolVariable*> displayed;
    } data_;
};

}  // namespace gameplay
