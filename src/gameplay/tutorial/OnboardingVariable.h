#pragma once
// A persistent onboarding item, saved as its JSON text under its key, and its
// remote-configurable kind (see framework::ConfigurableRecord): the remote
// value of its key, when not empty, replaces the item on enable and on every
// fetch.

#include "framework/variables/ConfigurableRecord.h"
#include "framework/variables/RecordVariable.h"
#include "gameplay/tutorial/OnboardingItem.h"

namespace gameplay {

class OnboardingVariable : public framework::RecordVariable<OnboardingItem> {
    using Base = framework::RecordVariable<OnboardingItem>;
    VIALMIX_TYPE(OnboardingVariable, Base)
public:
    OnboardingVariable() = default;

    // The item, or a switched-off one when none is held.
    OnboardingItem Item() const { return Value() ? *Value() : OnboardingItem{}; }
};

class OnboardingVariable_Configurable : public framework::ConfigurableRecord<OnboardingVariable> {
    using Base = framework::ConfigurableRecord<OnboardingVariable>;
    VIALMIX_TYPE(OnboardingVariable_Configurable, Base)
public:
    OnboardingVariable_Configurable() = default;
};

}  // namespace gameplay
