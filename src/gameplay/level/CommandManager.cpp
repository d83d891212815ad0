/*
 * Records completed moves on a vector whose back is the newest, and undoes them one at a time.
 * Awake attaches the listeners; bottles then report through RegisterCommand, and UndoLastCommand
 * pops the back and reverses it on the bottles named in the command. After either change the whole
 * stack is converted by GetSavedCommands and sent out, newest first. A level start goes the other
 * way and rebuilds the stack through SetCommands, and OnDestroy detaches what Awake attached.
 */
#include "gameplay/level/CommandManager.h"

#include <algorithm>

#include "framework/runtime/Log.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/level/LevelManager.h"

namespace gameplay {

namespace {

constexpr const char* kBottleNotFound = "Bottle not found. Something is wrong.";

using StartedListener = framework::Listener<const LevelStartedData&>;

}  // namespace

CommandManager::CommandManager() = default;
CommandManager::CommandManager(Wiring wiring) : wiring_(std::move(wiring)) {}

void CommandManager::Awake() {
    if (wiring_.maxCommandsRegistered > 0) data_.commands.reserve(wiring_.maxCommandsRegistered);
    data_.maxCommandsRegistered = wiring_.maxCommandsRegistered;
    data_.extendAmount = wiring_.maxCommandsRegistered;
    ResetCommands();
    if (LevelManager* lm = wiring_.levelManager) {
        // The member addresses are only distinct tags; OnDestroy has to name the same ones to
        // detach these two listeners.
        lm->OnLevelStarted += StartedListener::ForTarget(this, &data_.commands,
                                                         [this](const LevelStartedData& d) { ResetCommands(d); });
        lm->OnLevelEnded += framework::Listener<>::ForTarget(this, &data_.savedCommandsRegistered, [this] { ResetCommands(); });
    }
    if (wiring_.undosOwned)
        wiring_.undosOwned->Subscribe(framework::Listener<>::Bind(this, &CommandManager::UpdateUndosRemainingText));
    data_.subscribedBottles.clear();
    for (BottleController* c : wiring_.bottleControllers) {
        if (!c) continue;
        c->OnCommandCompleted += framework::Listener<const Command&>::Bind(this, &CommandManager::RegisterCommand);
        // Handles are kept beside the raw wiring pointers so that OnDestroy can tell which bottles
        // still exist.
        data_.subscribedBottles.emplace_back(c);
    }
    data_.subscribed = true;
}

void CommandManager::OnDestroy() {
    if (!data_.subscribed) return;
    if (LevelManager* lm = wiring_.levelManager) {
        lm->OnLevelStarted -= StartedListener::ForTarget(this, &data_.commands, [](const LevelStartedData&) {});
        lm->OnLevelEnded -= framework::Listener<>::ForTarget(this, &data_.savedCommandsRegistered, [] {});
    }
    if (wiring_.undosOwned)
        wiring_.undosOwned->Unsubscribe(framework::Listener<>::Bind(this, &CommandManager::UpdateUndosRemainingText));
    // Bottles torn down before this component need no unsubscribing.
    for (const auto& c : data_.subscribedBottles)
        if (c) c->OnCommandCompleted -= framework::Listener<const Command&>::Bind(this, &CommandManager::RegisterCommand);
    data_.subscribedBottles.clear();
    data_.subscribed = false;
}

void CommandManager::ExtendStack() {
    // A negative amount must not reach the cast to size_t, where it would turn into a huge
    // reservation.
    data_.commands.reserve(data_.commands.size() + static_cast<std::size_t>(std::max(data_.extendAmount, 0)));
    data_.maxCommandsRegistered += data_.extendAmount;
}

void CommandManager::RegisterCommand(const Command& command) {
    // extendAmount keeps the wired value while the limit grows: with 5 wired and an empty start,
    // the sixth move finds 5 commands against a limit of 5 and raises it to 10, the eleventh to
    // 15.
    if (static_cast<int>(data_.commands.size()) >= data_.maxCommandsRegistered) ExtendStack();
    data_.commands.push_back(command);
    if (wiring_.onCommandsRegisteredModified) wiring_.onCommandsRegisteredModified->Invoke(GetSavedCommands());
}

int CommandManager::UndosUsed() const {
    const LevelManager* lm = wiring_.levelManager;
    if (!lm || !lm->CurrentState || !lm->CurrentState->Peek()) return 0;
    return lm->CurrentState->Peek()->UndosUsed;
}

// The limit is compared with the undos already used, not with the stack size: at a limit of 5 with
// 5 used, no undo is possible until a filling stack raises the limit.
bool CommandManager::UndoPossible() const {
    return UndosUsed() < data_.maxCommandsRegistered && !data_.commands.empty() &&
           !(wiring_.isTransferring && wiring_.isTransferring->Value());
}

void CommandManager::UndoLastCommand() {
    const bool undoHint = wiring_.isUndoHint && wiring_.isUndoHint();
    const int stock = wiring_.undosOwned ? wiring_.undosOwned->Value() : 0;
    // Stock is tested before anything else, so a press with no stock asks to buy even when the
    // stack is empty; an undo advised by the hint skips both this test and the payment below.
    if (stock <= 0 && !undoHint) {
        if (wiring_.onBuyResource) wiring_.onBuyResource->Invoke(wiring_.undoCurrency);
        return;
    }
    if (!UndoPossible() || !(wiring_.isGameOn && wiring_.isGameOn->Value())) return;
    if (!undoHint && wiring_.undosOwned) wiring_.undosOwned->SetValue(stock - 1);
    // The event carries the new total, not a step: with 2 undos used it sends 3.
    if (wiring_.onUndosUsedModifiedEvent && wiring_.levelManager && wiring_.levelManager->CurrentState)
        wiring_.onUndosUsedModifiedEvent->Invoke(UndosUsed() + 1);

    // Copied, because pop_back destroys the element; popping before the events go out keeps the
    // undone move out of the list sent by GetSavedCommands.
    const Command c = data_.commands.back();
    data_.commands.pop_back();
    const auto& pool = wiring_.bottleControllers;
    // GetBottleIndex returns 0 for an unknown bottle, so an empty pool has to be ruled out before
    // indexing.
    BottleController* end = pool.empty() ? nullptr : pool[GetBottleIndex(c.EndBottleController)];
    if (c.IsInversion()) {
        if (end) end->RevertColorsInversion(c.ColorsAmountTransferred);
    } else {
        BottleController* start = pool.empty() ? nullptr : pool[GetBottleIndex(c.StartBottleController)];
        if (end) end->Clear(c.ColorsAmountTransferred);
        if (start) start->Add(c.ColorsAmountTransferred, c.ColorTransferred);
    }
    if (wiring_.onLastCommandUndo) wiring_.onLastCommandUndo->Invoke();
    if (wiring_.onUndoLastCommandEvent) wiring_.onUndoLastCommandEvent->Invoke(end);
    if (wiring_.onCommandsRegisteredModified) wiring_.onCommandsRegisteredModified->Invoke(GetSavedCommands());
}

int CommandManager::GetRemainingUndos() const {
    if (!wiring_.levelManager || !wiring_.levelManager->CurrentState) return 0;
    const int stock = wiring_.undosOwned ? wiring_.undosOwned->Value() : 0;
    // With a stock of 3, a limit of 5 and 4 undos used this gives 1; the inner max keeps a count
    // above the limit from giving a negative result.
    return std::min(stock, std::max(0, data_.maxCommandsRegistered - UndosUsed()));
}

void CommandManager::UpdateUndosRemainingText() {
    data_.undoRemainedText = std::to_string(GetRemainingUndos());
    if (wiring_.undoRemainedText) wiring_.undoRemainedText(data_.undoRemainedText);
}

// onCommandsRegisteredModified is not invoked here, so emptying the stack does not send out an
// empty saved list.
void CommandManager::ResetCommands() {
    data_.commands.clear();
    if (wiring_.onUndosUsedModifiedEvent) wiring_.onUndosUsedModifiedEvent->Invoke(0);
    UpdateUndosRemainingText();
}

void CommandManager::ResetCommands(const LevelStartedData& data) {
    if (!wiring_.onCommandsRegisteredModified || !wiring_.onUndosUsedModifiedEvent || !wiring_.currentGameState ||
        !wiring_.playingGameState)
        return;
    const SavingComponent* pair =
        wiring_.savingConnector ? wiring_.savingConnector->GetComponentByState(data.GameStateData.get()) : nullptr;
    data_.commandsRegisteredVariable = pair ? pair->CommandsRegistered : nullptr;
    if (data_.commandsRegisteredVariable) {
        const SaveCommandList* saved = data_.commandsRegisteredVariable->Peek();
        data_.savedCommandsRegistered = saved ? *saved : SaveCommandList{};
    }
    SetCommands();
    UpdateUndosRemainingText();
}

// Returns a reference to a member buffer that the next call clears and refills, so a listener that
// needs the list later has to copy it.
const std::vector<SaveCommand>& CommandManager::GetSavedCommands() {
    data_.savedCommandsRegistered.clear();
    const std::vector<engine::Color> none;
    const auto& palette = wiring_.colorsHandler ? wiring_.colorsHandler->AvailableColors() : none;
    for (auto it = data_.commands.rbegin(); it != data_.commands.rend(); ++it)
        data_.savedCommandsRegistered.push_back(SaveCommand::FromCommand(*it, palette, wiring_.bottleControllers));
    return data_.savedCommandsRegistered;
}

void CommandManager::SetCommands() {
    data_.commands.clear();
    const std::vector<engine::Color> none;
    const auto& palette = wiring_.colorsHandler ? wiring_.colorsHandler->AvailableColors() : none;
    const auto& saved = data_.savedCommandsRegistered;
    // The saved list is newest first and the stack newest last, so it is read backwards: m3, m2,
    // m1 is pushed as m1, m2, m3. A dropped entry leaves the order of the others intact.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (auto c = it->GetSavingCommand(palette, wiring_.bottleControllers)) {
            data_.commands.push_back(*c);
        } else {
            framework::Log::Warning("A saved move that does not fit the board is dropped: " +
                                        it->Check(static_cast<int>(wiring_.bottleControllers.size()),
                                                  static_cast<int>(palette.size())),
                                    {}, 1);
        }
    }
}

int CommandManager::GetLastBottleIndex() const {
    if (data_.commands.empty()) return -1;
    return GetBottleIndex(data_.commands.back().StartBottleController);
}

int CommandManager::GetBottleIndex(const BottleController* bottleController) const {
    const auto& pool = wiring_.bottleControllers;
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == bottleController) return static_cast<int>(i);
    framework::Log::Error(kBottleNotFound);
    return 0;
}

}  // namespace gameplay
