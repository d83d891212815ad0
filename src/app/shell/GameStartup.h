#pragma once
// The main scene's first act, once, when the component starts, in this order:
// 60 frames per second with vertical sync; the run-only variables reset
// (automatic bottle layout on, banner allowed, no developer grid); the level
// counters repaired (a counter not positive becomes 1 and its level-state
// record is made to belong to no level, written at the next save; but when
// that record still holds a level with its board, the counter takes that
// level and the record stays, and a playing level without one falls back to
// the highest level reached; a stored number lost so is warned of with its
// key); the
// sequential fader's fade-out played; on a first start (storage loaded
// nothing) the start values of coins and power-ups, then, always, the coins
// still owed credited; then the main menu, or with _openInGameplay the play
// button's action with the main menu placed beneath gameplay; then
// _onGameStarted.

#include "economy/resources/CurrencyManager.h"
#include "engine/gui/Button.h"
#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"
#include "framework/storage/StorageSystem.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/GameStateVariable.h"
#include "ui/animation/SecventialFader.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {

class GameStartup : public engine::Component {
    VIALMIX_TYPE(GameStartup, engine::Component)
public:
    static constexpr int kTargetFrameRate = 60;

    economy::CurrencyManager* currencyManager = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    framework::BoolVariable* autoRearrangeBottles = nullptr;
    framework::BoolVariable* canShowBanner = nullptr;
    framework::BoolVariable* isCustomPosition = nullptr;
    framework::BoolVariable* isDisplayingCustomPosition = nullptr;
    framework::SimpleEvent* onGameStarted = nullptr;
    engine::Handle<engine::Button> playButton;
    framework::BoolVariable* openInGameplay = nullptr;
    ui::UIStateBase* mainMenuState = nullptr;
    gameplay::GameStateVariable* currentState = nullptr;
    gameplay::GameStateVariable* playingState = nullptr;
    framework::StorageSystem* storageSystem = nullptr;
    engine::Handle<ui::SecventialFader> secventialFader;
    ui::UISystem* uiSystem = nullptr;

    void SetLevels();
    void ResetLevels(gameplay::GameStateVariable* state);
    void OpenDefaultMenu();

protected:
    void Start() override;
};

}  // namespace app
