/*
 * Runs the chest screen from the open event to the collected event. The open event stores the
 * rewards and queues Play(); Collect() or the doubling button later calls PlayCoinsAnimation(),
 * which sends the gold flying or credits it directly. A flight reports back through
 * onChestCoinsAnimationEnded, and both ways finish in End(), which undoes the pause. isCollected_
 * ties these steps together: opening clears it, collecting sets it, and Deactivated() reads it.
 */
#include "economy/rewards/UI_ChestOpeningAnimation.h"

#include "engine/core/RectTransform.h"
#include "engine/core/RoutineScheduler.h"
#include "monetization/audio/MusicHandler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_ChestOpeningAnimation);

namespace {
constexpr char kOpenTag = 0;
constexpr char kFlightEndTag = 0;
using OpenListener = framework::ResourceRewardArrayEvent::ListenerType;
}  // namespace

void UI_ChestOpeningAnimation::OnEnable() {
    if (onChestOpen)
        onChestOpen->Subscribe(OpenListener::ForTarget(this, &kOpenTag, [this](const std::vector<ResourceReward*>& r) {
            OnChestOpen(r);
        }));
    if (onChestCoinsAnimationEnded)
        onChestCoinsAnimationEnded->Subscribe(framework::SimpleEvent::ListenerType::ForTarget(this, &kFlightEndTag, [this] {
            End(kEndDelay);
        }));
}

void UI_ChestOpeningAnimation::OnDisable() {
    if (onChestOpen) onChestOpen->Unsubscribe(OpenListener::ForTarget(this, &kOpenTag, [](const std::vector<ResourceReward*>&) {}));
    if (onChestCoinsAnimationEnded)
        onChestCoinsAnimationEnded->Unsubscribe(framework::SimpleEvent::ListenerType::ForTarget(this, &kFlightEndTag, [] {}));
}

void UI_ChestOpeningAnimation::OnChestOpen(const std::vector<ResourceReward*>& rewards) {
    // Copies the list but not the rewards it points to, so their owner must keep them alive until
    // they have been collected.
    rewards_ = rewards;
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
    isCollected_ = false;
    // The handle lets the delayed call do nothing when this component is gone by then.
    engine::Handle<UI_ChestOpeningAnimation> self(this);
    engine::RoutineScheduler::Main().CallDelayed(chestOpeningDelay, [self] {
        if (self) self->Play();
    });
}

void UI_ChestOpeningAnimation::Play() {
    auto& scheduler = engine::RoutineScheduler::Main();
    if (gameplay::IPlayableSound* sound = chestOpeningSFX)
        scheduler.CallDelayed(sfxDelay, [sound] { sound->Play(); });
    if (musicHandler) musicHandler->NextTrack();
    // Enabled again, because a switch-off queued by Deactivated() for the previous chest may have
    // run after the open event.
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
    if (ui::SecventialFader* fader = secventialFader.Get()) {
        engine::Sequence in = fader->CreateAnimationIn(true);
        in.Play();
    }
    engine::Handle<engine::Animator> target = animator;
    scheduler.CallNextFrame([target] {
        if (engine::Animator* a = target.Get()) a->Play(kChestAnimation);
    });
}

void UI_ChestOpeningAnimation::ChestOpeningShakeStarted() {
    if (chestOpeningVFXTemplate) chestOpeningVFXTemplate(Owner());
}

void UI_ChestOpeningAnimation::Collect() {
    if (isCollected_) return;
    isCollected_ = true;
    PlayCoinsAnimation();
}

// Has no guard of its own against a second run: Collect() and the doubling button check and set
// isCollected_ before calling it.
void UI_ChestOpeningAnimation::PlayCoinsAnimation() {
    // The other rewards were credited in this frame: the prize is kept no
    // more, and the coins are booked as pending below, in the same flush.
    if (winChestHandler) winChestHandler->ClearKeptPrize();
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        ResourceReward* reward = rewards_[i];
        // The first gold reward ends the loop on both paths below, so one call starts at most one
        // flight.
        if (!reward || !goldResource || reward->baseReward.resourceItem != goldResource) continue;
        engine::Vec2 from{0.f, 0.f};
        // Reward i was shown in slot i, so gold at index 1 flies from the centre of slot 1.
        // Without a slot or its rectangle the flight starts at (0, 0).
        UI_ChestOpening* opening = chestOpening.Get();
        if (opening && i < opening->resourceContainers.size())
            if (UI_ResourceReward* slot = opening->resourceContainers[i].Get())
                if (auto* rect = slot->Owner()->GetComponent<engine::RectTransform>())
                    from = coinsAnimator ? coinsAnimator->ToFlightSpace(rect->WorldRect().Center()) : from;
        if (ui::SecventialFader* holder = coinsHolderFader.Get()) {
            engine::Sequence in = holder->CreateAnimationIn(true);
            in.Play();
        }
        if (coinsAnimator) {
            coinsAnimator->PlayCoinsAnimation(from, reward->TotalAmount(), onChestCoinsAnimationEnded);
            // End() is not called here; the flight's end event does that through the listener set
            // in OnEnable().
            onRewardsCredited();
            return;
        }
        // No flight to carry them: the coins are credited here.
        goldResource->SetValue(goldResource->Value() + reward->TotalAmount());
        break;
    }
    // Reached when no flight was started: either there is no gold, or it was credited just above.
    onRewardsCredited();
    End(0.f);
}

void UI_ChestOpeningAnimation::End(float delay) {
    auto finish = [self = engine::Handle<UI_ChestOpeningAnimation>(this)] {
        if (!self) return;
        if (ui::SecventialFader* holder = self->coinsHolderFader.Get()) {
            engine::Sequence out = holder->CreateAnimationOut(true);
            out.Play();
        }
        if (self->pauseHandler) self->pauseHandler->Unpause();
        if (self->onChestCollected) self->onChestCollected->Invoke();
    };
    // Without a delay the end runs inside this call, so onChestCollected listeners are called
    // before PlayCoinsAnimation() returns.
    if (delay <= 0.f) {
        finish();
        return;
    }
    engine::RoutineScheduler::Main().CallDelayed(delay, finish);
}

void UI_ChestOpeningAnimation::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // A view closed before collecting keeps its animator as it is.
    if (!isCollected_) return;
    if (engine::Animator* a = animator.Get()) a->Play(kEmpty);
    // The frame in between lets the animator apply kEmpty while it is still enabled.
    engine::RoutineScheduler::Main().CallNextFrame([target = animator] {
        if (engine::Animator* a = target.Get()) a->SetEnabled(false);
    });
}

}  // namespace economy
