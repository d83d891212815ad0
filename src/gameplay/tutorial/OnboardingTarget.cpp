/*
 * Raises the click event of the button beside it directly; without one, nothing happens.
 */
#include "gameplay/tutorial/OnboardingTarget.h"

#include "engine/gui/Button.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(OnboardingTarget);

void OnboardingTarget::Action() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Invoke();
}

}  // namespace gameplay
