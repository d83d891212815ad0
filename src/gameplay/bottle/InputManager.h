#pragma once
// Turns a new touch into a collider hit, once per frame. A touch counts only
// when the primary pointer went down this frame; a touch the screens take
// (touchGate: it pressed a button of theirs, or came while one of them opened
// or closed) never reaches the board; on the first level it is ignored while
// consent is required and not given; a touch whose ray meets any collider of
// the avoid list is swallowed; otherwise the first collider met is announced
// through OnColliderHit.

#include <vector>

#include "engine/core/Component.h"
#include "framework/events/Action.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/ITapRaycaster.h"
#include "gameplay/bottle/ITouchGate.h"

namespace gameplay {

class InputManager : public engine::Component {
    VIALMIX_TYPE(InputManager, engine::Component)
public:
    static constexpr float CANVAS_DISTANCE = 1000.f;

    ITapRaycaster* raycaster = nullptr;                  // the gameplay camera's 2D ray cast
    ITouchGate* touchGate = nullptr;                     // the screens over the board; null: none
    std::vector<engine::Collider2D*> avoidCollisions;    // colliders that swallow a touch
    framework::IntVariable* currentLevel = nullptr;      // highest level reached
    framework::BoolVariable_Configurable* gdprEnabled = nullptr;  // remote switch of the consent requirement
    framework::BoolVariable* gdprVerified = nullptr;     // consent given

    framework::Action<engine::Collider2D*> OnColliderHit;

    // The per-frame check, callable directly with a touch position.
    void HandleTouch(float screenX, float screenY);

protected:
    void Update(const engine::Time&) override;
};

}  // namespace gameplay
