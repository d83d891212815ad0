#pragma once
// Keeps the save slot in use up to date from the gameplay events, and resets
// slots when a level starts fresh or is won, so a level in progress survives
// the game being closed and a won level is never resumed.
//
// Two slots: the current slot for the frontier level (the level at
// currentLevel) and the playing slot for a replayed older level. The slot of
// a level is the playing slot when the level is below currentLevel, else the
// current slot.
//
// Board saves mark the slot dirty without notifying; the game-data store
// writes it with its next save. Board and undo-list saves go only to a slot
// that holds a level, so the win's reset of the slot, the level advance and
// the won board never reach the store apart. Nothing is written while a developer position
// is shown, and board saves wait while a pour is running (the board-changed
// event after the last pour brings the save).
//
// Bottles with hidden layers save eight entries (shown, then real colours),
// so a resumed level keeps its hidden layers hidden and their colours right.

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/events/BottleModifiedEvent.h"
#include "framework/events/CommandsRegisteredModifiedEvent.h"
#include "framework/events/ExtraBottlesUsedModifiedEvent.h"
#include "framework/events/ResetLevelDataEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/UndosRemainingModifiedEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/ColorsHandler.h"
#include "gameplay/level/SaveCommand.h"
#include "gameplay/level/SavingComponentConnector.h"

namespace gameplay {

class BottleController;
class LevelManager;

class SaveSystem : public engine::Asset {
    VIALMIX_TYPE(SaveSystem, engine::Asset)
public:
    SaveSystem() = default;
    ~SaveSystem() override;

    // Subscribes to the events below and to the level manager's level end
    // and restart; Disable removes them all. Enabling twice subscribes once.
    void Enable();
    void Disable();
    void OnLoaded() override { Enable(); }

    // The board of the first `activeBottles` controllers into the slot in use.
    void SaveBottles(const std::vector<BottleController*>& controllers, int activeBottles);
    // The slot in use, written out at once (after a restart).
    void SaveBottles();
    void SaveExtraBottlesUsed(std::uint8_t extraBottlesUsed);
    void ResetExtraTubes();
    void SaveUndosRemaining(int undosUsed);
    void SaveCommandsRegistered(const std::vector<SaveCommand>& commands);
    // A fresh start of `level`: its slot claims the level and is flushed; its
    // extra bottles stay, at most MAXIMUM_EXTRA_BOTTLES.
    void HandleLevelDataReset(int level);
    // Empties the slot's board (kept present) and undo list; UndosUsed = 0.
    void FlushLevelData(GameStateVariable* slot);
    // A won level: the slot of the playing level holds no level (and no board) any more.
    void ResetPlayingLevelData();
    // A won frontier level counts towards the next reward.
    void SaveProgress();
    // Developer operation: both counters back to 1, both slots emptied.
    void ResetLevelsData();

    // The saved form of one bottle (level-data orientation, see GameStateData).
    static std::vector<int> SavedBottle(const BottleController& controller, const ColorsHandler* colorsHandler);
    // The slot of `level`.
    GameStateVariable* SlotOf(int level) const;

    // Asset data: the names below with a leading underscore.
    void Fields(engine::FieldVisitor& v) override;

    GameStateVariable* playingLevelState = nullptr;
    GameStateVariable* currentLevelState = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    LevelManager* levelManager = nullptr;
    ColorsHandler* colorsHandler = nullptr;
    SavingComponentConnector* savingConnector = nullptr;
    framework::BoolVariable* isTransferring = nullptr;
    framework::BoolVariable* isDisplayingCustomPosition = nullptr;
    framework::IntVariable* rewardProgress = nullptr;
    framework::BoolVariable* rewardAvailable = nullptr;
    framework::BottleModifiedEvent* onBottleModified = nullptr;
    framework::ExtraBottlesUsedModifiedEvent* onExtraBottlesUsedModified = nullptr;
    framework::SimpleEvent* onResetExtraTubes = nullptr;
    framework::UndosRemainingModifiedEvent* onUndosRemainingModified = nullptr;
    framework::CommandsRegisteredModifiedEvent* onCommandsRegisteredModified = nullptr;
    framework::ResetLevelDataEvent* onResetLevelData = nullptr;

private:
    bool Blocked() const;
    GameStateVariable* InUse() const;
    // The slot in use while it holds a level. A won level's slot holds none
    // until the next start claims it, and the won board (reported after the
    // win) or a late move must not land in it: the counters have already
    // moved on, and a kill before the next start would leave that board
    // labelled as whatever level the slot is given next.
    GameStateVariable* InUseHoldingLevel() const;

    struct State {
        bool enabled = false;
        const SavingComponent* savingComponent = nullptr;
        // What Enable subscribed to, so Disable undoes exactly that.
        framework::BottleModifiedEvent* onBottleModified = nullptr;
        framework::ExtraBottlesUsedModifiedEvent* onExtraBottlesUsedModified = nullptr;
        framework::SimpleEvent* onResetExtraTubes = nullptr;
        framework::UndosRemainingModifiedEvent* onUndosRemainingModified = nullptr;
        framework::CommandsRegisteredModifiedEvent* onCommandsRegisteredModified = nullptr;
        framework::ResetLevelDataEvent* onResetLevelData = nullptr;
        LevelManager* levelManager = nullptr;
    } state_;
};

}  // namespace gameplay
