#pragma once
// Extends the top buttons' state lists once, when it wakes, from one
// remote-configurable switch: with the switch on, its states join every
// toggler's ignored states (the buttons stay as they are over them); with it
// off, they join every toggler's allowed popups (the swap set shows over
// them). The lists stay extended for the life of the scene.

#include <vector>

#include "engine/core/Component.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "ui/menus/UI_TopButtonsToggler.h"
#include "ui/states/UIStateBase.h"

namespace ui {

class UI_ButtonsContextInitializer : public engine::Component {
    VIALMIX_TYPE(UI_ButtonsContextInitializer, engine::Component)
public:
    // Scene data.
    framework::BoolVariable_Configurable* showRewardsInWinScreen = nullptr;
    std::vector<engine::Handle<UI_TopButtonsToggler>> togglers;
    std::vector<UIStateBase*> states;

protected:
    void Awake() override;
};

}  // namespace ui
