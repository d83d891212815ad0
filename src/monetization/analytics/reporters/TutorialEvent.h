#pragma once
// Each tutorial step raises the persisted step counter and sends
// "tutorial_step_<highest unlocked level>_<new step>" without parameters.
//
// Data: "_tutorialStep", "_highestUnlockedLevel", "_onTutorialStep".
// Loading from data enables.

#include "engine/core/Asset.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"

namespace monetization {

class TutorialEvent : public engine::Asset {
    VIALMIX_TYPE(TutorialEvent, engine::Asset)
public:
    TutorialEvent() = default;

    framework::IntVariable* tutorialStep = nullptr;
    framework::IntVariable* highestUnlockedLevel = nullptr;
    framework::SimpleEvent* onTutorialStep = nullptr;

    void Enable();
    void Disable();
    void LogTutorialStep();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    framework::SimpleEvent* subscribed_ = nullptr;
};

}  // namespace monetization
