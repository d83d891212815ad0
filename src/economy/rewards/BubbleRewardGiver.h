#pragma once
// The floating bubble's ties to the gameplay screen and its reward flight.
//
// - Leaving the gameplay screen (`currentState`) for any other state or
//   popup pauses the bubble (`onPauseBubble`); a bubble shown at that moment
//   is remembered with the level being played. Coming back starts the timer
//   again and, for a remembered bubble, continues it on the same level or,
//   on another level, ends it and restarts the timer (`onDeactivateBubble`,
//   then `onActivateBubble`).
// - The colliders follow the bubble's shown state.
// - A collected reward flies `rewardItemsAmount` particles showing the
//   reward's icon from `currentSceneObject` to `coinsTopIcon`. With no
//   `rewardsGiver` the flight is only a picture: the bubble has awarded the
//   reward itself, and no particle credits anything.
// Main thread only.

#include <vector>

#include "economy/rewards/RewardsGiver.h"
#include "economy/rewards/UI_FloatingBubble.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "ui/animation/UI_ParticlesProgress.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace economy {

class BubbleRewardGiver : public engine::Component {
    VIALMIX_TYPE(BubbleRewardGiver, engine::Component)
public:
    engine::Handle<ui::UI_ParticlesProgress> particlesProgress;
    engine::Handle<engine::ParticleSystem> particleSystem;
    framework::IntVariable_Configurable* rewardItemsAmount = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    engine::Handle<UI_FloatingBubble> bubble;
    engine::Handle<RewardsGiver> rewardsGiver;
    std::vector<engine::Handle<engine::Component>> colliders;
    framework::SimpleEvent* onPauseBubble = nullptr;
    framework::SimpleEvent* onContinueBubble = nullptr;
    framework::SimpleEvent* onDeactivateBubble = nullptr;
    framework::SimpleEvent* onActivateBubble = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::UIStateBase* currentState = nullptr;
    engine::Handle<engine::RectTransform> coinsTopIcon;
    engine::Handle<engine::RectTransform> coinsCollider;
    engine::Handle<engine::RectTransform> physicsHandler;
    engine::Handle<engine::RectTransform> currentSceneObject;

    void GiveReward(const FloatingBubbleReward& reward);
    void ToggleColliders(bool active);
    void HandleStateChange(ui::UIStateBase* newState, bool isPopup);

    bool WasActive() const { return wasActive_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool wasActive_ = false;
    bool collidersStatus_ = false;
    int bubbleLevel_ = 0;
    engine::Handle<UI_FloatingBubble> followed_;
    ui::UISystem* followedSystem_ = nullptr;
};

}  // namespace economy
