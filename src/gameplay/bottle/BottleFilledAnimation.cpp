/*
 * Plays confetti and a sound when the filled event names this component's own bottle, and clears
 * remaining particles when the screen state changes. Both reactions are subscribed in OnEnable and
 * removed in OnDisable.
 */
#include "gameplay/bottle/BottleFilledAnimation.h"

#include "engine/core/WorldTransform.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleFilledAnimation);

namespace {
// Its address, not its value, is the key that pairs subscribing with unsubscribing.
const char kStateChangedTag = 0;
}  // namespace

void BottleFilledAnimation::OnEnable() {
    if (wiring.onBottleFilled)
        wiring.onBottleFilled->Subscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleFilledAnimation::OnFilled));
    // The subscribed object is remembered, so OnDisable leaves that same one even if the wiring
    // has changed meanwhile.
    if ((subscribedStates_ = wiring.uiSystem))
        subscribedStates_->SubscribeStateChanged(this, &kStateChangedTag,
                                                 [this](const engine::Asset* s, bool popup) { StopConfetti(s, popup); });
}

void BottleFilledAnimation::OnDisable() {
    if (wiring.onBottleFilled)
        wiring.onBottleFilled->Unsubscribe(
            framework::Listener<BottleController* const&>::Bind(this, &BottleFilledAnimation::OnFilled));
    if (subscribedStates_) subscribedStates_->UnsubscribeStateChanged(this, &kStateChangedTag);
    subscribedStates_ = nullptr;
}

void BottleFilledAnimation::PlayConfetti(BottleController* bottle) {
    // The event may name another bottle, which is ignored. The null test matters when
    // currentBottle is null too, as the two would then compare equal.
    if (bottle != wiring.currentBottle || !bottle) return;
    if (auto* confetti = wiring.bottleFilledConfetti) {
        const engine::Vec3 p = engine::WorldTransform::Position(*bottle->Owner());
        engine::WorldTransform::SetPosition(*confetti->Owner(), {p.x, p.y + offset, p.z});
        confetti->Play();
    }
    if (wiring.fireworks) wiring.fireworks->Play();
}

void BottleFilledAnimation::StopConfetti(const engine::Asset*, bool) {
    if (auto* confetti = wiring.bottleFilledConfetti)
        if (confetti->ParticleCount() > 0) confetti->Clear();
}

}  // namespace gameplay
