#pragma once
// "action_select_content" when the map, the collection, the shop or the
// leaderboard state opens ("screen" "progress", "collections", "shop",
// "leaderboard", then "levels_played" and "coins"); any other state sends
// nothing. A state this build does not have is logged once at enable.
//
// Data: "_currentLevel", "_coinsAvailable", "_shopState", "_themesState",
// "_mapState", "_leaderboardState", "_uiSystem". Loading from data enables.

#include "economy/resources/Resource.h"
#include "engine/core/Asset.h"
#include "framework/variables/IntVariable.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace monetization {

class ActionContentSelectEvents : public engine::Asset {
    VIALMIX_TYPE(ActionContentSelectEvents, engine::Asset)
public:
    ActionContentSelectEvents() = default;

    framework::IntVariable* currentLevel = nullptr;
    economy::Resource* coinsAvailable = nullptr;
    ui::UIStateBase* shopState = nullptr;
    ui::UIStateBase* themesState = nullptr;
    ui::UIStateBase* mapState = nullptr;
    ui::UIStateBase* leaderboardState = nullptr;
    ui::UISystem* uiSystem = nullptr;

    void Enable();
    void Disable();
    // The is-popup flag does not matter.
    void OnStateChanged(ui::UIStateBase* state, bool isPopup);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    ui::UISystem* subscribed_ = nullptr;
};

}  // namespace monetization
