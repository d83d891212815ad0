#pragma once
// The reward screen's collect button. A press hides the collect and double
// buttons (one chest is collected once), credits every slot's reward that is
// not the coins at once (the coins come by their flight, which the scene
// starts after the press), raises onWaitForRewards and then, once every slot
// is done (a reward with a collection animation reports its end; a coins
// slot counts as done), onAllRewardsCollected.
//
// LogCollectedButtonPressed / LogDoubleButtonPressed raise the analytics
// events with each slot's reward and false.

#include <vector>

#include "economy/resources/Resource.h"
#include "economy/rewards/UI_ResourceReward.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/events/Action.h"
#include "framework/events/RewardBoolEvent.h"
#include "ui/views/ButtonElement.h"

namespace economy {

class UI_CollectRewardResourcesButton : public ui::ButtonElement {
    VIALMIX_TYPE(UI_CollectRewardResourcesButton, ui::ButtonElement)
public:
    std::vector<engine::Handle<UI_ResourceReward>> resourceRewards;
    Resource* coins = nullptr;
    framework::RewardBoolEvent* onRewardCollected = nullptr;
    framework::RewardBoolEvent* onRewardDouble = nullptr;
    framework::Action<> onWaitForRewards;
    framework::Action<> onAllRewardsCollected;
    std::vector<int> collected;
    // The collect and double buttons' holder.
    engine::Handle<engine::SceneObject> collectButtons;

    void OnButtonClick() override;
    void LogCollectedButtonPressed();
    void LogDoubleButtonPressed();
    void OnWaitForRewards() { onWaitForRewards(); }

private:
    void Log(framework::RewardBoolEvent* event);
    bool AllDone() const;
    engine::Routine WaitForRewards();
    engine::RoutineHandle waiting_;
};

}  // namespace economy
