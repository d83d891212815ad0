/*
 * Turns the chest's open event into a pause with chestOpeningState, ignoring the rewards the event
 * carries.
 */
#include "economy/rewards/UI_ChestBehaviour.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_ChestBehaviour);

namespace {
constexpr char kOpenTag = 0;
using OpenListener = framework::ResourceRewardArrayEvent::ListenerType;
}  // namespace

void UI_ChestBehaviour::OnEnable() {
    UIBehaviour::OnEnable();
    if (onChestOpen)
        onChestOpen->Subscribe(OpenListener::ForTarget(this, &kOpenTag, [this](const std::vector<ResourceReward*>&) {
            if (pauseHandler) pauseHandler->Pause(chestOpeningState);
        }));
}

void UI_ChestBehaviour::OnDisable() {
    // The listener is found by target and tag, so the empty lambda removes the one added in
    // OnEnable().
    if (onChestOpen) onChestOpen->Unsubscribe(OpenListener::ForTarget(this, &kOpenTag, [](const std::vector<ResourceReward*>&) {}));
    UIBehaviour::OnDisable();
}

}  // namespace economy
