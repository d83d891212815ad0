/*
 * Chooses an onboarding at game start and announces it through an action. Loading pairs two
 * parallel arrays into one list and then subscribes; the event leads through Check to Checking,
 * which sets the chosen entry's displayed flag before scheduling the announcement. That flag makes
 * the next check move on to another entry.
 */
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
    // Removing first leaves a single subscription after repeated calls. Target and tag identify
    // the listener, so Disable can pass an empty callback.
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
    // Without a level variable the level counts as 0, so an item asking for level 1 is not
    // offered.
    const int level = levelVariable ? levelVariable->Value() : 0;
    for (const OnboardingObject& o : onboarding) {
        if (!o.variable || !o.displayed || o.displayed->Value()) continue;
        const OnboardingItem item = o.variable->Item();
        if (!item.show_tutorial || item.level > level) continue;
        o.displayed->SetValue(true);
        engine::Handle<engine::Object> self(this);
        // Copied because the callback runs a frame later, when the loop's reference may no longer
        // be valid.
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
    // References are resolved at the end of the load, into these lists;
    // OnLoaded pairs them.
    v.Field("_onboardingVariables", data_.variables);
    v.Field("_onboardingDisplayed", data_.displayed);
    v.Field("_useDelay", useDelay);
}

void OnboardingVariable_Checker::OnLoaded() {
    if (data_.variables.size() != data_.displayed.size())
        ReportLoadError("_onboardingDisplayed", "needs one displayed flag per onboarding variable (" +
                                                    std::to_string(data_.variables.size()) + "), has " +
                                                    std::to_string(data_.displayed.size()));
    onboarding.clear();
    // Surplus entries are dropped: three variables with two flags give two pairs.
    for (std::size_t i = 0; i < data_.variables.size() && i < data_.displayed.size(); ++i)
        onboarding.push_back({data_.variables[i], data_.displayed[i]});
    Enable();
}

}  // namespace gameplay
