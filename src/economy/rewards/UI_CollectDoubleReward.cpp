/*
 * Doubles the chest's rewards after an ad, or at once without an ad manager. OnClickDouble() hides
 * the buttons and asks for the ad; CollectDouble() credits everything but gold and leaves the gold
 * to the chest animation.
 */
#include "economy/rewards/UI_CollectDoubleReward.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_CollectDoubleReward);

void UI_CollectDoubleReward::OnClickDouble() {
    // The first press of either button takes both away.
    if (engine::SceneObject* buttons = collectButtons.Get()) buttons->SetActive(false);
    engine::Handle<UI_CollectDoubleReward> self(this);
    auto collect = [self] {
        if (self) self->CollectDouble();
    };
    auto notRewarded = [self] {
        if (!self) return;
        const UI_ChestOpeningAnimation* chest = self->chestOpening.Get();
        // A late callback must not bring the buttons back for a chest already collected.
        if (chest && chest->IsCollected()) return;
        if (engine::SceneObject* buttons = self->collectButtons.Get()) buttons->SetActive(true);
    };
    if (!rewardedAdManager) {
        collect();
        return;
    }
    // Offline the no-internet popup shows over the chest: the buttons come back under it.
    rewardedAdManager->Show(kPlacement, collect, notRewarded, collect, notRewarded);
}

void UI_CollectDoubleReward::CollectDouble() {
    UI_ChestOpeningAnimation* chest = chestOpening.Get();
    if (!chest || chest->IsCollected()) return;
    if (engine::SceneObject* buttons = collectButtons.Get()) buttons->SetActive(false);
    for (const auto& handle : uiResourceRewards) {
        UI_ResourceReward* slot = handle.Get();
        ResourceReward* reward = slot ? slot->ResourceItem() : nullptr;
        if (!reward) continue;
        // Changes the reward itself, so the slot is refreshed and TotalAmount() is read only
        // afterwards.
        reward->ApplyMultiplier(kMultiplier);
        slot->Refresh();
        Resource* resource = reward->baseReward.resourceItem;
        // Gold is skipped because PlayCoinsAnimation() pays it; adding it here would pay it twice.
        if (resource && resource != goldCurrency) resource->SetValue(resource->Value() + reward->TotalAmount());
    }
    // Set first, because PlayCoinsAnimation() does not set it and a second collect is refused by
    // this flag.
    chest->SetCollected(true);
    chest->PlayCoinsAnimation();
}

}  // namespace economy
