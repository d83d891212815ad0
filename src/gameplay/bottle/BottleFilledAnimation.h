#pragma once
// The celebration above a bottle that has just become complete: confetti at
// the bottle's position raised by `offset`, and the fireworks sound. Any
// screen or popup change clears confetti still in the air.

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/BottleFilledEvent.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/IPlayableSound.h"
#include "gameplay/level/IScreenStates.h"

namespace gameplay {

class BottleFilledAnimation : public engine::Component {
    VIALMIX_TYPE(BottleFilledAnimation, engine::Component)
public:
    float offset = 1.9f;  // world units above the bottle

    struct Wiring {
        engine::ParticleSystem* bottleFilledConfetti = nullptr;
        BottleController* currentBottle = nullptr;
        framework::BottleFilledEvent* onBottleFilled = nullptr;
        IPlayableSound* fireworks = nullptr;
        IScreenStates* uiSystem = nullptr;  // every screen or popup change clears the confetti
    } wiring;

    void PlayConfetti(BottleController* bottle);
    // Handler of the screen states' change.
    void StopConfetti(const engine::Asset* state, bool isPopup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IScreenStates* subscribedStates_ = nullptr;
    void OnFilled(BottleController* const& bottle) { PlayConfetti(bottle); }
};

}  // namespace gameplay
