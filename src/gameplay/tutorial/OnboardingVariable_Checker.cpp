#include "gameplay/tutorial/OnboardingVariable_Checker.h"

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(OnboardingVariable_Checker);

namespace {
constexpr char kCheckTag = 0;
}

void OnboardingVariable_Checker::Enable() {
    if (!onGameStart) return;
    Disable();
    onGameStart->Subscribe(framework::Listener<>::ForTarget(this, &kCheckTag, [this] { Check(); }));
}

void OnboardingVariable_Checker::Disable() {
    if (onGameStart) onGameStart->Unsubscribe(framework::Listener<>::ForTarget(this, &kCheckTag, [] {}));
}

void OnboardingVariable_Checker::Check() {
    if (!useDelay) {
        Checking();
        return;
    }
    engine::Handle<engine::Object> self(this);
    engine::RoutineScheduler::Main().CallNextFrame([self, this] {
        if (self) Checking();
    });
}

void OnboardingVariable_Checker::Checking() {
    const int level = levelVariable ? levelVariable->Value() : 0;
    for (const OnboardingObject& o : onboarding) {
        if (!o.variable || !o.displayed || o.displayed->Value()) continue;
        const OnboardingItem item = o.variable->Item();
        if (!item.show_tutorial || item.level > level) continue;
        o.displayed->SetValue(true);
        engine::Handle<engine::Object> self(this);
        const OnboardingObject chosen = o;
        engine::RoutineScheduler::Main().CallNextFrame([self, this, chosen] {
            if (self) framework::ActionExtensions::Fire(onboardingAction, chosen);
        });
        return;
    }
}

void OnboardingVariable_Checker::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onGameStart", onGameStart);
    v.Field("_levelVariable", levelVariable);
    std::vector<OnboardingVariable*> variables;
    std::vector<framework::BoolVariable*> displayed;
    for (const OnboardingObject& o : onboarding) {
        variables.push_back(o.variable);
        displayed.push_back(o.displayed);
    }
    v.Field("_onboardingVariables", variables);
    v.Field("_onboardingDisplayed", displayed);
    onboarding.clear();
    for (std::size_t i = 0; i < variables.size(); ++i)
        onboarding.push_back({variables[i], i < displayed.size() ? displayed[i] : nullptr});
    if (displayed.size() != variables.size())
        v.Invalid("_onboardingDisplayed", "needs one displayed flag per onboarding variable");
    v.Field("_useDelay", useDelay);
}

}  // namespace gameplay
