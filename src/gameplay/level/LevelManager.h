#pragma once
// The course of a level: which level is played, whether it resumes from a
// save slot or starts fresh from the level set, quick and full restarts, and
// the end of a won level with the advance of the level counters.
//
// Level counters: playingLevel is the level being played (or next to play),
// currentLevel the highest level reached; a level below it is a replay and
// plays in the playing slot, so the frontier's progress in the current slot
// survives replays.
//
// A level that cannot be read never starts, and never starts the previous
// board under a new number: the error is logged and the game stays on the
// last level read. A saved slot that fails validation (a colour outside the
// palette, more bottles than the pool, a colour without exactly four layers,
// an undo entry pointing outside the board) is discarded with a warning and
// the level starts fresh.

#include <cstdint>
#include <vector>

#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/LevelRestartEvent.h"
#include "framework/events/LoadLevelEvent.h"
#include "framework/events/ResetLevelDataEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleSettings.h"
#include "gameplay/bottle/ColorsHandler.h"
#include "gameplay/level/LevelStartedData.h"
#include "gameplay/level/LevelsLoader.h"
#include "gameplay/level/SavingComponentConnector.h"

namespace gameplay {

class BottleController;

class LevelManager : public engine::Asset {
    VIALMIX_TYPE(LevelManager, engine::Asset)
public:
    LevelManager() = default;
    ~LevelManager() override;

    // Subscribes to the play, load, restart and win events and the loader's
    // level start; CurrentGameType = Progress. Enabling twice subscribes once.
    void Enable();
    void Disable();
    void OnLoaded() override { Enable(); }

    // Plays playingLevel.
    void StartLevelGeneration();
    // Plays `level` (from the level map): playingLevel = level.
    void LoadLevel(int level);
    // Resumes the current slot, else the playing slot, when it holds
    // playingLevel and is valid; otherwise starts `level` fresh.
    void GenerateLevel(int level);
    // Restart request (free when nothing has moved; costs a restart when
    // restarts are monetised). Ignored during a pour or off the gameplay screen.
    void RestartLevel(const std::vector<BottleController*>& bottleControllers);
    // The level is won: in this order the slot in use forgets its extra
    // bottles, the game goes off, OnLevelEnded, playingLevel += 1, currentLevel
    // follows when passed, then onLevelEnded. A counter at the largest int
    // stays there (warned of) rather than overflow.
    void EndLevel();
    // The loader's level start, completed with the slot in use and passed on.
    void TriggerLevelStart(const LevelStartedData& data);
    // Fresh start of `level`. False (nothing started) when it cannot be read.
    bool UpdateBottlesState(int level);
    // onAddExtraBottle once per extra bottle recorded in CurrentState.
    void AddExtraBottles();
    // The slot holds a board and its pair exists, and both pass validation.
    bool IsValidSave(GameStateVariable* slot);
    // The live bottles still show the level as read (extra bottles and the
    // real colours of hidden layers are not compared).
    bool IsLevelRestarted(const std::vector<BottleController*>& bottleControllers) const;

    // Why the slot's saved board or undo list cannot be resumed; empty when it can.
    std::string CheckSave(const GameStateVariable& slot, const SavingComponent& pair) const;

    framework::Action<const LevelStartedData&> OnLevelStarted;
    framework::Action<> OnLevelEnded;
    framework::Action<> OnStartLevelFromBeginning;
    framework::Action<> OnGameRestart;

    // The slot the level in play saves into; null before the first start.
    GameStateVariable* CurrentState = nullptr;
    GameType CurrentGameType = GameType::Progress;

    // Asset data: the names below with a leading underscore.
    void Fields(engine::FieldVisitor& v) override;

    framework::IntVariable* playingLevel = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    GameStateVariable* currentLevelState = nullptr;
    GameStateVariable* playingLevelState = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    framework::BoolVariable* isTransferring = nullptr;
    framework::BoolVariable* monetiseRestarts = nullptr;
    // The restart stock; a restart asked with none left (while restarts cost)
    // raises the buy request with this wallet.
    economy::Resource_SoftCurrency* restartsOwned = nullptr;
    LevelsLoader* levelsLoader = nullptr;
    ColorsHandler* colorsHandler = nullptr;
    SavingComponentConnector* savingConnector = nullptr;
    // The size of the bottle pool: a saved board with more bottles is refused.
    int maxBottles = BottleSettings::MAX_BOTTLES;
    framework::SimpleEvent* onStartLevelPress = nullptr;
    framework::SimpleEvent* onAllBottlesFilled = nullptr;
    framework::LoadLevelEvent* onLoadLevel = nullptr;
    framework::LevelRestartEvent* onLevelRestart = nullptr;
    framework::ResetLevelDataEvent* onResetLevelData = nullptr;
    framework::SimpleEvent* onResetExtraTubes = nullptr;
    framework::SimpleEvent* onAddExtraBottle = nullptr;
    framework::SimpleEvent* onStartNewLevel = nullptr;
    framework::SimpleEvent* onLevelStart = nullptr;
    framework::SimpleEvent* onLevelEnded = nullptr;
    framework::SimpleEvent* onCurrencyUiUpdate = nullptr;
    framework::BuyResourceEvent* onBuyResource = nullptr;

private:
    void Resume(GameStateVariable* slot);
    int Playing() const { return playingLevel ? playingLevel->Value() : 1; }
    int Current() const { return currentLevel ? currentLevel->Value() : 1; }

    struct State {
        bool enabled = false;
        const SavingComponent* savingComponent = nullptr;
        // What Enable subscribed to, so Disable undoes exactly that.
        framework::SimpleEvent* onStartLevelPress = nullptr;
        framework::SimpleEvent* onAllBottlesFilled = nullptr;
        framework::LoadLevelEvent* onLoadLevel = nullptr;
        framework::LevelRestartEvent* onLevelRestart = nullptr;
        LevelsLoader* levelsLoader = nullptr;
    } state_;
};

}  // namespace gameplay
