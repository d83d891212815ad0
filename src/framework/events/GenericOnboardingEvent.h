/*
 * Sends a string and an OnboardingTarget pointer together; neither is checked on the way, so
 * listeners can receive an empty string or null.
 */
#pragma once
// Show a generic onboarding step.

#include "framework/events/Event_T2.h"
#include "framework/events/EventArgumentTypes.h"

#include <string>

namespace framework {

class GenericOnboardingEvent : public Event_T2<std::string, gameplay::OnboardingTarget*> {
    using Base = Event_T2<std::string, gameplay::OnboardingTarget*>;
    VIALMIX_TYPE(GenericOnboardingEvent, Base)
public:
    explicit GenericOnboardingEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework
