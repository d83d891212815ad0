/*
 * Turns one press into credited balances and one end signal. The click settles a slot at once or
 * hands it to its collection animation, and `collected` holds one flag per slot, set to 1 when
 * that slot is finished. A routine then checks the flags through AllDone frame by frame and raises
 * the final action.
 */
#include "economy/rewards/UI_CollectRewardResourcesButton.h"

#include <algorithm>
#include <cmath>

namespace economy {

VIALMIX_REGISTER_TYPE(UI_CollectRewardResourcesButton);

void UI_CollectRewardResourcesButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (engine::SceneObject* buttons = collectButtons.Get()) buttons->SetActive(false);
    // Sized before the loop because the end callbacks write their flag by slot index.
    collected.assign(resourceRewards.size(), 0);
    for (std::size_t i = 0; i < resourceRewards.size(); ++i) {
        UI_ResourceReward* slot = resourceRewards[i].Get();
        ResourceReward* reward = slot ? slot->ResourceItem() : nullptr;
        // An empty slot has nothing to credit; left unmarked, it would keep the wait from ending.
        if (!reward) {
            collected[i] = 1;
            continue;
        }
        Resource* resource = reward->baseReward.resourceItem;
        if (reward->rewardCollectionBase && resource) {
            // Each progress step sets an absolute balance from this captured start, so repeated
            // steps add nothing twice: start 100 and total 50 give 125 at 0.5 and 150 at 1.
            const int start = resource->Value();
            const int total = reward->TotalAmount();
            engine::Handle<UI_CollectRewardResourcesButton> self(this);
            reward->rewardCollectionBase->OnCollected(
                slot->Owner(),
                [self, i] {
                    if (self && i < self->collected.size()) self->collected[i] = 1;
                },
                [resource, start, total](float progress) {
                    const float f = std::clamp(progress, 0.f, 1.f);
                    resource->SetValue(start + static_cast<int>(std::nearbyint(total * f)));
                });
            continue;
        }
        if (resource && resource != coins) resource->SetValue(resource->Value() + reward->TotalAmount());
        collected[i] = 1;
    }
    OnWaitForRewards();
    auto& scheduler = engine::RoutineScheduler::Main();
    // Drops the wait of an earlier press, so one routine is left to raise the end action.
    scheduler.Stop(waiting_);
    waiting_ = scheduler.Start(WaitForRewards(), {}, engine::Handle<engine::Object>(this));
}

bool UI_CollectRewardResourcesButton::AllDone() const {
    for (std::size_t i = 0; i < resourceRewards.size(); ++i) {
        if (i < collected.size() && collected[i] == 1) continue;
        const UI_ResourceReward* slot = resourceRewards[i].Get();
        const ResourceReward* reward = slot ? slot->ResourceItem() : nullptr;
        // Coins whose animation has not yet reported its end do not hold up the wait.
        if (reward && coins && reward->baseReward.resourceItem == coins) continue;
        return false;
    }
    return true;
}

engine::Routine UI_CollectRewardResourcesButton::WaitForRewards() {
    while (!AllDone()) co_await engine::NextFrame();
    onAllRewardsCollected();
}

void UI_CollectRewardResourcesButton::Log(framework::RewardBoolEvent* event) {
    if (!event) return;
    for (const auto& handle : resourceRewards)
        if (const UI_ResourceReward* slot = handle.Get())
            if (ResourceReward* reward = slot->ResourceItem()) event->Invoke(reward, false);
}

void UI_CollectRewardResourcesButton::LogCollectedButtonPressed() { Log(onRewardCollected); }
void UI_CollectRewardResourcesButton::LogDoubleButtonPressed() { Log(onRewardDouble); }

}  // namespace economy
