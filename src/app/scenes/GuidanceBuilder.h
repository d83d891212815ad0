#pragma once
// The main scene's guidance: the solver, the hint button's flow and ring,
// the hint arrows, stuck detection with its panel, the idle hint, the
// tutorials and the inversion tutorial's panel. The main scene's builder
// gives it the board and the gameplay screen's buttons.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/gui/Button.h"
#include "engine/scene2d/Camera.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/hints/HintDisplayer.h"

namespace app {

struct GuidanceParts {
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* gameplayCanvas = nullptr;
    gameplay::BottleManager* bottleManager = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* extraBottleButton = nullptr;
    std::vector<engine::Button*> bottomButtons;  // every power-up button
    std::vector<engine::Button*> topButtons;     // the top bar's buttons
    std::vector<engine::Button*> topBackKeyButtons;  // the top bar's buttons the back key presses
};

struct Guidance {
    gameplay::HintDisplayer* hints = nullptr;
};

Guidance BuildGuidance(const GuidanceParts& parts);

}  // namespace app
