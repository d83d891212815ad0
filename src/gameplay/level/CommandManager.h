#pragma once
// The undo stack of the level in play. Every pour end and every inversion of
// a pool bottle is recorded; undo takes back the newest move. The saved form
// of the stack follows every change (onCommandsRegisteredModified) so the
// level's slot keeps it and a resumed level can still undo.
//
// The undo limit of a level is maxCommandsRegistered; whenever the stack
// fills, limit and capacity grow by the editor value, so no move is ever
// dropped. The grown limit stays for the life of the component.
//
// Undos spend one from the undo stock, except while the hint advises an
// undo. With no stock (and no such hint) an undo asks to buy one instead.
// An undone pour puts back the very layers it moved (shown and real
// colours), also for a move rebuilt from a saved list, so a hidden run
// returns hidden with its true colours.

#include <functional>
#include <string>
#include <vector>

#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/core/Component.h"
#include "gameplay/bottle/BottleController.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/CommandsRegisteredModifiedEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/UndoLastCommandEvent.h"
#include "framework/events/UndosRemainingModifiedEvent.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/ColorsHandler.h"
#include "gameplay/bottle/Command.h"
#include "gameplay/level/LevelStartedData.h"
#include "gameplay/level/SaveCommand.h"
#include "gameplay/level/SavingComponentConnector.h"

namespace gameplay {

class BottleController;
class LevelManager;

class CommandManager : public engine::Component {
    VIALMIX_TYPE(CommandManager, engine::Component)
public:
    // Scene wiring, read when the component wakes.
    struct Wiring {
        int maxCommandsRegistered = 0;
        std::vector<BottleController*> bottleControllers;
        ColorsHandler* colorsHandler = nullptr;
        // The undo stock, lowered by one per paid undo.
        economy::Resource_SoftCurrency* undosOwned = nullptr;
        // The resource an undo asked with no stock names in the buy request.
        economy::Resource* undoCurrency = nullptr;
        // True while the hint system advises an undo.
        std::function<bool()> isUndoHint;
        framework::BoolVariable* isGameOn = nullptr;
        framework::BoolVariable* isTransferring = nullptr;
        LevelManager* levelManager = nullptr;
        GameStateVariable* currentGameState = nullptr;
        GameStateVariable* playingGameState = nullptr;
        SavingComponentConnector* savingConnector = nullptr;
        // Receives the undos-left label text.
        std::function<void(const std::string&)> undoRemainedText;
        framework::SimpleEvent* onLastCommandUndo = nullptr;
        framework::UndosRemainingModifiedEvent* onUndosUsedModifiedEvent = nullptr;
        framework::CommandsRegisteredModifiedEvent* onCommandsRegisteredModified = nullptr;
        framework::UndoLastCommandEvent* onUndoLastCommandEvent = nullptr;
        framework::BuyResourceEvent* onBuyResource = nullptr;
    };

    CommandManager();
    explicit CommandManager(Wiring wiring);

    // Listener of every pool controller's OnCommandCompleted.
    void RegisterCommand(const Command& command);
    // Bound to the undo button.
    void UndoLastCommand();
    // min(stock, limit - undos used), 0 with no level in play.
    int GetRemainingUndos() const;
    void UpdateUndosRemainingText();
    // Level end: empties the stack; the level's undos used become 0.
    void ResetCommands();
    // Level start: the stack is rebuilt from the slot's saved list.
    void ResetCommands(const LevelStartedData& data);
    bool UndoPossible() const;
    // Pool index of the newest move's start bottle, -1 for an empty stack.
    int GetLastBottleIndex() const;
    // The stack as saved, newest first.
    const std::vector<SaveCommand>& GetSavedCommands();
    // Rebuilds the stack from the saved list (entry 0 on top). Entries that
    // do not fit the pool or the palette are dropped with a warning.
    void SetCommands();
    void ExtendStack();
    // Position in the pool; 0, with "Bottle not found. Something is wrong.", when absent.
    int GetBottleIndex(const BottleController* bottleController) const;

    int MaxCommandsRegistered() const { return data_.maxCommandsRegistered; }
    int CommandsCount() const { return static_cast<int>(data_.commands.size()); }
    const std::string& UndoRemainedText() const { return data_.undoRemainedText; }
    Wiring& GetWiring() { return wiring_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int UndosUsed() const;

    Wiring wiring_;
    struct Data {
        int maxCommandsRegistered = 0;
        int extendAmount = 0;
        std::vector<Command> commands;  // back = newest
        std::vector<SaveCommand> savedCommandsRegistered;
        CommandsRegisteredVariable* commandsRegisteredVariable = nullptr;
        std::string undoRemainedText;
        bool subscribed = false;
        std::vector<engine::Handle<BottleController>> subscribedBottles;
    } data_;
};

}  // namespace gameplay
