#pragma once
// The onboarding overlay over the gameplay screen, and the targets on the
// power-up buttons it points at (one per onboarding, in the checker's order).

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"

namespace ui {
class UIBehaviour_GenericOnboarding;
}

namespace app {

struct OnboardingParts {
    engine::SceneObject* uiRoot = nullptr;
    engine::Button* undo = nullptr;
    engine::Button* restart = nullptr;
    engine::Button* extraBottle = nullptr;
    engine::Button* hint = nullptr;
    engine::Button* inversion = nullptr;
};

ui::UIBehaviour_GenericOnboarding* BuildOnboarding(const OnboardingParts& parts);

}  // namespace app
