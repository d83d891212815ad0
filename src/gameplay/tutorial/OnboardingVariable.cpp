/*
 * Registers the plain onboarding variable type and its remotely configurable kind.
 */
#include "gameplay/tutorial/OnboardingVariable.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(OnboardingVariable);
VIALMIX_REGISTER_TYPE(OnboardingVariable_Configurable);

}  // namespace gameplay
