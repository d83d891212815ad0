/*
 * Gathers several triggers into one plain StopBubbles, which ends emission and removes the
 * particles already out. OnEnable subscribes and OnDisable takes the same listeners off again; a
 * source that is not wired is passed over. The overloads with arguments exist to match the events'
 * signatures, and one of them filters by bottle.
 */
#include "gameplay/bottle/BottleBubblesHandler.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleBubblesHandler);

namespace {
// Its address, paired with this, is the key of the state subscription; the value is not read.
const char kStateChangedTag = 0;
}  // namespace

void BottleBubblesHandler::OnEnable() {
    if (wiring.bottleManager)
        wiring.bottleManager->OnBottlesRepositioning() +=
            framework::Listener<const std::vector<BottleController*>&, int>::Bind(this,
                                                                               &BottleBubblesHandler::OnRepositioning);
    if (wiring.onUndoLastCommandEvent)
        wiring.onUndoLastCommandEvent->Subscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleBubblesHandler::OnUndo));
    // The assignment inside the condition remembers which object was subscribed to, so OnDisable
    // unsubscribes from that one even if wiring.uiSystem has been changed since.
    if ((subscribedStates_ = wiring.uiSystem))
        subscribedStates_->SubscribeStateChanged(this, &kStateChangedTag,
                                                 [this](const engine::Asset* s, bool popup) { StopBubbles(s, popup); });
}

void BottleBubblesHandler::OnDisable() {
    if (wiring.bottleManager)
        wiring.bottleManager->OnBottlesRepositioning() -=
            framework::Listener<const std::vector<BottleController*>&, int>::Bind(this,
                                                                               &BottleBubblesHandler::OnRepositioning);
    if (wiring.onUndoLastCommandEvent)
        wiring.onUndoLastCommandEvent->Unsubscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleBubblesHandler::OnUndo));
    if (subscribedStates_) subscribedStates_->UnsubscribeStateChanged(this, &kStateChangedTag);
    subscribedStates_ = nullptr;
}

void BottleBubblesHandler::StopBubbles() {
    if (wiring.bubblesParticle) wiring.bubblesParticle->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

void BottleBubblesHandler::StopBubbles(const std::vector<BottleController*>&, int) { StopBubbles(); }

void BottleBubblesHandler::StopBubbles(const engine::Asset*, bool) { StopBubbles(); }

// Undo is announced with the bottle concerned, so the pointer comparison keeps other bottles'
// bubbles running.
void BottleBubblesHandler::StopBubbles(BottleController* bottle) {
    if (bottle == wiring.bottleController) StopBubbles();
}

}  // namespace gameplay
