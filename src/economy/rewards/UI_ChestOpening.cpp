/*
 * Passes the rewards of the chest's open event on to the reward slots by index.
 */
#include "economy/rewards/UI_ChestOpening.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_ChestOpening);

namespace {
constexpr char kOpenTag = 0;
using OpenListener = framework::ResourceRewardArrayEvent::ListenerType;
}  // namespace

void UI_ChestOpening::OnEnable() {
    if (onChestOpen)
        onChestOpen->Subscribe(OpenListener::ForTarget(this, &kOpenTag, [this](const std::vector<ResourceReward*>& r) { Fill(r); }));
}

void UI_ChestOpening::OnDisable() {
    if (onChestOpen) onChestOpen->Unsubscribe(OpenListener::ForTarget(this, &kOpenTag, [](const std::vector<ResourceReward*>&) {}));
}

void UI_ChestOpening::Fill(const std::vector<ResourceReward*>& rewards) {
    // Runs over the slots, not the rewards: with three slots and two rewards the third slot gets
    // nullptr, and rewards beyond the last slot are not shown.
    for (std::size_t i = 0; i < resourceContainers.size(); ++i)
        if (UI_ResourceReward* slot = resourceContainers[i].Get()) slot->SetResourceItem(i < rewards.size() ? rewards[i] : nullptr);
}

}  // namespace economy
