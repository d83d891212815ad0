/*
 * Turns each tutorial event into one report, numbered by a counter that it raises itself. Enable
 * remembers the event it subscribed to, and Disable unsubscribes from that one, even if the public
 * field has changed since.
 */
#include "monetization/analytics/reporters/TutorialEvent.h"

#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(TutorialEvent);

void TutorialEvent::Enable() {
    if (subscribed_ || !onTutorialStep) return;
    subscribed_ = onTutorialStep;
    onTutorialStep->Subscribe(framework::Listener<>::Bind(this, &TutorialEvent::LogTutorialStep));
}

void TutorialEvent::Disable() {
    if (!subscribed_) return;
    subscribed_->Unsubscribe(framework::Listener<>::Bind(this, &TutorialEvent::LogTutorialStep));
    subscribed_ = nullptr;
}

void TutorialEvent::LogTutorialStep() {
    // Without a counter variable every report carries step 1. With the counter at 2 and level 5
    // unlocked, the counter becomes 3 and the name is "tutorial_step_5_3".
    int step = 1;
    if (tutorialStep) {
        step = tutorialStep->Value() + 1;
        tutorialStep->SetValue(step);
    }
    const int level = highestUnlockedLevel ? highestUnlockedLevel->Value() : 0;
    ReportValues::Send("tutorial_step_" + std::to_string(level) + "_" + std::to_string(step));
}

void TutorialEvent::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_tutorialStep", tutorialStep);
    v.Field("_highestUnlockedLevel", highestUnlockedLevel);
    v.Field("_onTutorialStep", onTutorialStep);
}

}  // namespace monetization
