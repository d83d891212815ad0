#pragma once
// Fills the chest screen's reward slots when the chest opens: slot i shows
// reward i; slots past the prize's rewards are emptied. Listens while enabled.

#include <vector>

#include "economy/rewards/UI_ResourceReward.h"
#include "framework/events/ResourceRewardArrayEvent.h"

namespace economy {

class UI_ChestOpening : public engine::Component {
    VIALMIX_TYPE(UI_ChestOpening, engine::Component)
public:
    framework::ResourceRewardArrayEvent* onChestOpen = nullptr;
    std::vector<engine::Handle<UI_ResourceReward>> resourceContainers;

    void Fill(const std::vector<ResourceReward*>& rewards);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace economy
