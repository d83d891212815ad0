#pragma once
// Stops this bottle's bubbles and clears them whenever they would be out of
// place: on every re-layout of the bottles, on every screen or popup change,
// on the undo of a move of this bottle, and when this bottle is lifted.

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/UndoLastCommandEvent.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/IBottleManager.h"
#include "gameplay/level/IScreenStates.h"

namespace gameplay {

class BottleBubblesHandler : public engine::Component {
    VIALMIX_TYPE(BottleBubblesHandler, engine::Component)
public:
    struct Wiring {
        engine::ParticleSystem* bubblesParticle = nullptr;
        BottleController* bottleController = nullptr;
        IBottleManager* bottleManager = nullptr;
        framework::UndoLastCommandEvent* onUndoLastCommandEvent = nullptr;
        IScreenStates* uiSystem = nullptr;  // every screen or popup change
    } wiring;

    // Also called by the selection when it lifts this bottle.
    void StopBubbles();
    void StopBubbles(const std::vector<BottleController*>& controllers, int activeBottles);
    // Handler of the screen states' change (states are seen only by identity).
    void StopBubbles(const engine::Asset* state, bool isPopup);
    void StopBubbles(BottleController* bottle);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IScreenStates* subscribedStates_ = nullptr;
    void OnUndo(BottleController* const& bottle) { StopBubbles(bottle); }
    void OnRepositioning(const std::vector<BottleController*>& c, int n) { StopBubbles(c, n); }
};

}  // namespace gameplay
