#pragma once
// The chest screen's view: when the chest opens it pauses into the chest
// state (over the screen shown, play paused). Listens while enabled, and is
// the first of the chest screen's listeners of the open event.

#include "framework/events/ResourceRewardArrayEvent.h"
#include "ui/shell/PauseHandler.h"
#include "ui/views/UIBehaviour.h"

namespace economy {

class UI_ChestBehaviour : public ui::UIBehaviour {
    VIALMIX_TYPE(UI_ChestBehaviour, ui::UIBehaviour)
public:
    framework::ResourceRewardArrayEvent* onChestOpen = nullptr;
    ui::UIStateBase* chestOpeningState = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace economy
