#pragma once
// Every bottle hears every collider hit; the bottle whose collider was hit
// raises the bottle-click event with its controller, only while the game is on.

#include "engine/core/Component.h"
#include "framework/events/BottleClickEvent.h"
#include "framework/variables/BoolVariable.h"

namespace gameplay {

class InputManager;
class BottleController;

class BottleClick : public engine::Component {
    VIALMIX_TYPE(BottleClick, engine::Component)
public:
    InputManager* inputManager = nullptr;
    BottleController* bottleController = nullptr;
    engine::Collider2D* bottleCollider = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::BottleClickEvent* onBottleClick = nullptr;

    void OnClick(engine::Collider2D* collider);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gameplay
