/*
 * Ties the floating bubble to the UI state while enabled and plays the particle flight of a
 * collected reward. OnEnable binds three handlers: one starts the flight, one switches the
 * colliders, one pauses or resumes the bubble through events. What HandleStateChange notes on
 * leaving the gameplay state decides which events it raises on the return.
 */
#include "economy/rewards/BubbleRewardGiver.h"

#include "engine/core/SceneObject.h"
#include "engine/core/WorldTransform.h"

namespace economy {

VIALMIX_REGISTER_TYPE(BubbleRewardGiver);

namespace {
using RewardListener = framework::Listener<const FloatingBubbleReward&>;
using StateListener = framework::Listener<ui::UIStateBase*, bool>;
using ShownListener = framework::Listener<bool>;
}  // namespace

void BubbleRewardGiver::OnEnable() {
    if (UI_FloatingBubble* b = bubble.Get()) {
        b->onRewardCollected += RewardListener::Bind(this, &BubbleRewardGiver::GiveReward);
        b->OnStateChanged += ShownListener::Bind(this, &BubbleRewardGiver::ToggleColliders);
        // Remembers the bubble actually subscribed to, so OnDisable detaches from that one even if
        // the public field has since been pointed elsewhere.
        followed_ = b;
    }
    if (uiSystem) {
        uiSystem->onStateChanged += StateListener::Bind(this, &BubbleRewardGiver::HandleStateChange);
        followedSystem_ = uiSystem;
    }
}

void BubbleRewardGiver::OnDisable() {
    if (UI_FloatingBubble* b = followed_.Get()) {
        b->onRewardCollected -= RewardListener::Bind(this, &BubbleRewardGiver::GiveReward);
        b->OnStateChanged -= ShownListener::Bind(this, &BubbleRewardGiver::ToggleColliders);
    }
    if (followedSystem_) followedSystem_->onStateChanged -= StateListener::Bind(this, &BubbleRewardGiver::HandleStateChange);
    followed_ = {};
    followedSystem_ = nullptr;
}

void BubbleRewardGiver::GiveReward(const FloatingBubbleReward& reward) {
    if (RewardsGiver* giver = rewardsGiver.Get()) giver->ResetLastResourceReceived();
    if (engine::RectTransform* icon = coinsTopIcon.Get()) {
        // Read anew for each reward, so the targets follow an icon that has moved since the last
        // flight.
        const engine::Vec2 centre = icon->WorldRect().Center();
        for (engine::RectTransform* r : {physicsHandler.Get(), coinsCollider.Get()})
            if (r) engine::WorldTransform::SetPosition(*r->Owner(), {centre.x, centre.y, 0.f});
    }
    engine::ParticleSystem* particles = particleSystem.Get();
    if (engine::RectTransform* from = currentSceneObject.Get(); from && particles) {
        const engine::Vec2 start = from->WorldRect().Center();
        engine::WorldTransform::SetPosition(*particles->Owner(), {start.x, start.y, 0.f});
    }
    if (ui::UI_ParticlesProgress* progress = particlesProgress.Get()) {
        // The count and the resource are set before Play, so they are in place when the first
        // particle flies.
        progress->SetTotalParticles(rewardItemsAmount ? rewardItemsAmount->Value() : 0);
        progress->SetResource(reward.resource);
    }
    if (particles) particles->Play();
}

void BubbleRewardGiver::ToggleColliders(bool active) {
    // The status starts as false, so a first call with false leaves the colliders as they were set
    // up.
    if (active == collidersStatus_) return;
    collidersStatus_ = active;
    for (auto& c : colliders)
        if (engine::Component* collider = c.Get()) collider->SetEnabled(active);
}

void BubbleRewardGiver::HandleStateChange(ui::UIStateBase* newState, bool) {
    UI_FloatingBubble* b = bubble.Get();
    // Without a level variable each level reads as 0, so a remembered bubble is continued, not
    // restarted.
    const int level = playingLevel ? playingLevel->Value() : 0;
    if (newState != currentState) {
        // Remembered before the pause hides it: the pause itself clears the
        // shown flag. A second state on the way (a popup over a popup) keeps
        // what the first one remembered.
        if (b && b->IsActive()) {
            wasActive_ = true;
            bubbleLevel_ = level;
        }
        if (onPauseBubble) onPauseBubble->Invoke();
        return;
    }
    if (b) b->PlayTimer();
    if (!wasActive_) return;
    // Cleared before the events, so another return continues or restarts the bubble only if it was
    // shown again in between.
    wasActive_ = false;
    // Left on level 7 and back on level 8, the bubble is deactivated, then activated; back on
    // level 7 it is only continued.
    if (level != bubbleLevel_) {
        if (onDeactivateBubble) onDeactivateBubble->Invoke();
        bubbleLevel_ = level;
        if (onActivateBubble) onActivateBubble->Invoke();
    } else if (onContinueBubble) {
        onContinueBubble->Invoke();
    }
}

}  // namespace economy
