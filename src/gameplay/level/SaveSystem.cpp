/*
 * Turns gameplay events into changes to the save slots' records and undo lists. Enable attaches
 * one listener per event and notes in state_ where each went, and Disable detaches from there. The
 * board, undo-count and extra-bottle handlers edit the record of the slot the level manager names
 * and mark it dirty, while a fresh start or a level's end picks the slot by level number through
 * SlotOf and finishes in FlushLevelData. After a level's end, board and undo-list saves are turned
 * away until a fresh start claims the slot again.
 */
#include "gameplay/level/SaveSystem.h"

#include <algorithm>

#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleSettings.h"
#include "gameplay/level/LevelManager.h"

namespace gameplay {

namespace {

// Moves one subscription from the event in `subscribed` to `wanted`; either may be null. One
// listener value serves both calls, so it has to match the earlier one by target and tag.
template <class E, class F>
void Swap(E*& subscribed, E* wanted, F listener) {
    if (subscribed) subscribed->Unsubscribe(listener);
    subscribed = wanted;
    if (subscribed) subscribed->Subscribe(listener);
}

}  // namespace

SaveSystem::~SaveSystem() = default;

void SaveSystem::Enable() {
    using framework::Listener;
    // Leaves the remembered pointers null, so each Swap below only subscribes. Calling Enable
    // again after an event field was reassigned therefore moves the subscription to the new event.
    Disable();
    // The address of the state_ member is the listener's tag, and Disable has to pass the same one
    // to remove it.
    Swap(state_.onBottleModified, onBottleModified,
         framework::BottleModifiedEvent::ListenerType::ForTarget(
             this, &state_.onBottleModified,
             [this](const std::vector<BottleController*>& c, const int& n) { SaveBottles(c, n); }));
    Swap(state_.onExtraBottlesUsedModified, onExtraBottlesUsedModified,
         framework::ExtraBottlesUsedModifiedEvent::ListenerType::ForTarget(
             this, &state_.onExtraBottlesUsedModified, [this](const std::uint8_t& n) { SaveExtraBottlesUsed(n); }));
    Swap(state_.onResetExtraTubes, onResetExtraTubes,
         framework::SimpleEvent::ListenerType::Bind(this, &SaveSystem::ResetExtraTubes));
    Swap(state_.onUndosRemainingModified, onUndosRemainingModified,
         framework::UndosRemainingModifiedEvent::ListenerType::ForTarget(
             this, &state_.onUndosRemainingModified, [this](const int& n) { SaveUndosRemaining(n); }));
    Swap(state_.onCommandsRegisteredModified, onCommandsRegisteredModified,
         framework::CommandsRegisteredModifiedEvent::ListenerType::ForTarget(
             this, &state_.onCommandsRegisteredModified,
             [this](const std::vector<SaveCommand>& list) { SaveCommandsRegistered(list); }));
    Swap(state_.onResetLevelData, onResetLevelData,
         framework::ResetLevelDataEvent::ListenerType::ForTarget(this, &state_.onResetLevelData,
                                                                 [this](const int& l) { HandleLevelDataReset(l); }));
    state_.levelManager = levelManager;
    if (levelManager) {
        levelManager->OnLevelEnded += Listener<>::ForTarget(this, &state_.levelManager, [this] {
            ResetPlayingLevelData();
            SaveProgress();
        });
        // The savingComponent address is just another tag here; the listener does not use the
        // component.
        levelManager->OnGameRestart += Listener<>::ForTarget(this, &state_.savingComponent, [this] { SaveBottles(); });
    }
    state_.enabled = true;
}

void SaveSystem::Disable() {
    if (!state_.enabled) return;
    using framework::Listener;
    // Works from the remembered pointer and not the public field, so it reaches the right event
    // even if the field has changed since Enable. The listeners passed in have empty bodies
    // because removal goes by target and tag.
    const auto drop = [](auto*& e, auto listener) {
        if (e) e->Unsubscribe(listener);
        e = nullptr;
    };
    drop(state_.onBottleModified,
         framework::BottleModifiedEvent::ListenerType::ForTarget(
             this, &state_.onBottleModified, [](const std::vector<BottleController*>&, const int&) {}));
    drop(state_.onExtraBottlesUsedModified, framework::ExtraBottlesUsedModifiedEvent::ListenerType::ForTarget(
                                                this, &state_.onExtraBottlesUsedModified, [](const std::uint8_t&) {}));
    drop(state_.onResetExtraTubes, framework::SimpleEvent::ListenerType::Bind(this, &SaveSystem::ResetExtraTubes));
    drop(state_.onUndosRemainingModified, framework::UndosRemainingModifiedEvent::ListenerType::ForTarget(
                                              this, &state_.onUndosRemainingModified, [](const int&) {}));
    drop(state_.onCommandsRegisteredModified,
         framework::CommandsRegisteredModifiedEvent::ListenerType::ForTarget(
             this, &state_.onCommandsRegisteredModified, [](const std::vector<SaveCommand>&) {}));
    drop(state_.onResetLevelData, framework::ResetLevelDataEvent::ListenerType::ForTarget(
                                      this, &state_.onResetLevelData, [](const int&) {}));
    if (state_.levelManager) {
        state_.levelManager->OnLevelEnded -= Listener<>::ForTarget(this, &state_.levelManager, [] {});
        state_.levelManager->OnGameRestart -= Listener<>::ForTarget(this, &state_.savingComponent, [] {});
        state_.levelManager = nullptr;
    }
    state_.enabled = false;
}

// With no variable assigned, nothing is blocked.
bool SaveSystem::Blocked() const { return isDisplayingCustomPosition && isDisplayingCustomPosition->Value(); }

// Asked afresh on each call, since the level manager's CurrentState can move from one slot to the
// other.
GameStateVariable* SaveSystem::InUse() const { return levelManager ? levelManager->CurrentState : nullptr; }

GameStateVariable* SaveSystem::InUseHoldingLevel() const {
    GameStateVariable* slot = InUse();
    return slot && slot->Peek() && slot->Peek()->CurrentLevel > 0 ? slot : nullptr;
}

// With currentLevel at 12, level 7 maps to the playing slot, and 12 or above to the current slot.
// A missing counter reads as 1, which sends level 1 to the current slot.
GameStateVariable* SaveSystem::SlotOf(int level) const {
    const int current = currentLevel ? currentLevel->Value() : 1;
    return level < current ? playingLevelState : currentLevelState;
}

// Layer 0 goes to the last of the four slots, so the saved order is the reverse of the layer
// order. Layers numbered 5 then 2 are saved as [0,0,2,5]. If layer 0 is hidden with real colour 3
// and layer 1 shows 5, the result is [0,0,5,-1,0,0,5,3].
std::vector<int> SaveSystem::SavedBottle(const BottleController& controller, const ColorsHandler* colorsHandler) {
    const BottleLayers& layers = controller.Layers();
    const auto& colors = controller.BottleColors();
    const int count = LayerCount(layers);
    bool hidden = false;
    // One hidden layer is enough to choose the long form, so the size must be known before any
    // slot is filled.
    for (int i = 0; i < count; ++i) hidden |= layers.shown[i] == kHiddenColor;
    std::vector<int> saved(hidden ? kColorsReceivedOnHideMode : kMaxColorsInBottle, kEmptyColor);
    const auto number = [&](const engine::Color& c) { return colorsHandler ? colorsHandler->GetColorIndex(c) : 0; };
    for (int i = 0; i < count; ++i) {
        const int slot = kMaxColorsInBottle - 1 - i;
        if (layers.shown[i] == kHiddenColor) {
            saved[slot] = kHiddenColor;
            const int real = layers.real[i];
            const int paletteSize = colorsHandler ? static_cast<int>(colorsHandler->AvailableColors().size()) : 0;
            // A real colour outside the palette is saved as empty; without a colours handler the
            // palette size is 0, so that happens to each hidden layer.
            saved[kMaxColorsInBottle + slot] = real >= 1 && real <= paletteSize ? real : kEmptyColor;
        } else {
            saved[slot] = number(colors[i]);
            // Shown layers are repeated in the second half, so that half alone describes the whole
            // bottle.
            if (hidden) saved[kMaxColorsInBottle + slot] = saved[slot];
        }
    }
    return saved;
}

void SaveSystem::SaveBottles(const std::vector<BottleController*>& controllers, int activeBottles) {
    if (Blocked() || (isTransferring && isTransferring->Value())) return;
    GameStateVariable* slot = InUseHoldingLevel();
    if (!slot) return;
    auto& bottles = slot->Record().BottleColors;
    if (!bottles) bottles.emplace();
    bottles->clear();
    // Limits the count to the controllers that exist. A null controller inside the range still
    // gets an empty bottle, which keeps saved positions equal to pool indices.
    const int n = std::min<int>(activeBottles, static_cast<int>(controllers.size()));
    for (int i = 0; i < n; ++i)
        bottles->push_back(controllers[i] ? SavedBottle(*controllers[i], colorsHandler)
                                          : std::vector<int>(kMaxColorsInBottle, kEmptyColor));
    slot->SetDirty();
}

void SaveSystem::SaveBottles() {
    if (GameStateVariable* slot = InUse()) slot->ForceSerialize();
}

void SaveSystem::SaveExtraBottlesUsed(std::uint8_t extraBottlesUsed) {
    if (Blocked()) return;
    if (GameStateVariable* slot = InUse()) {
        slot->Record().ExtraBottlesUsed = extraBottlesUsed;
        slot->SetDirty();
    }
}

void SaveSystem::ResetExtraTubes() {
    if (GameStateVariable* slot = InUse()) {
        slot->Record().ExtraBottlesUsed = 0;
        slot->SetDirty();
    }
}

void SaveSystem::SaveUndosRemaining(int undosUsed) {
    if (Blocked()) return;
    if (GameStateVariable* slot = InUse()) {
        slot->Record().UndosUsed = undosUsed;
        slot->SetDirty();
    }
}

// The undo list lives in its own variable beside the slot's record, so the connector has to find
// the pair for the slot in use. The variable gets a new copy of the list, and later changes to the
// caller's vector do not reach it.
void SaveSystem::SaveCommandsRegistered(const std::vector<SaveCommand>& commands) {
    if (Blocked()) return;
    GameStateVariable* slot = InUseHoldingLevel();
    if (!slot || !savingConnector) return;
    state_.savingComponent = savingConnector->GetComponentByState(slot);
    if (state_.savingComponent && state_.savingComponent->CommandsRegistered)
        state_.savingComponent->CommandsRegistered->SetValue(std::make_shared<SaveCommandList>(commands));
}

// The slot comes from `level` and not from InUse. Setting CurrentLevel is what lets
// InUseHoldingLevel accept board and undo-list saves again.
void SaveSystem::HandleLevelDataReset(int level) {
    if (Blocked()) return;
    GameStateVariable* slot = SlotOf(level);
    if (!slot) return;
    GameStateData& data = slot->Record();
    data.CurrentLevel = level;
    // Only a damaged save records more extra bottles than a level allows; the
    // fresh start keeps what was given up to that most, or the slot would be
    // refused again at every resume.
    data.ExtraBottlesUsed = std::min<std::uint8_t>(data.ExtraBottlesUsed, BottleSettings::MAXIMUM_EXTRA_BOTTLES);
    FlushLevelData(slot);
}

// Leaves CurrentLevel and ExtraBottlesUsed alone; callers set or clear those before calling.
void SaveSystem::FlushLevelData(GameStateVariable* slot) {
    if (Blocked() || !slot) return;
    GameStateData& data = slot->Record();
    if (data.BottleColors) data.BottleColors->clear();
    data.UndosUsed = 0;
    slot->SetDirty();
    // The undo list goes with the board even before any level has started in
    // this process, or the first fresh start would inherit stale moves.
    if (!savingConnector) return;
    state_.savingComponent = savingConnector->GetComponentByState(slot);
    if (state_.savingComponent && state_.savingComponent->CommandsRegistered) {
        CommandsRegisteredVariable* list = state_.savingComponent->CommandsRegistered;
        // The list is emptied in place, so it has to be marked dirty by hand; a variable without a
        // list is left as it is.
        if (SaveCommandList* saved = list->Peek()) {
            saved->clear();
            list->SetDirty();
        }
    }
}

// HoldNoLevel comes before the flush, so the slot is already marked dirty with both changes made.
void SaveSystem::ResetPlayingLevelData() {
    if (Blocked()) return;
    GameStateVariable* slot = SlotOf(playingLevel ? playingLevel->Value() : 1);
    if (!slot) return;
    slot->Record().HoldNoLevel();
    FlushLevelData(slot);
}

void SaveSystem::SaveProgress() {
    if (Blocked()) return;
    // Replays of older levels use the other slot and do not count. The test is InUse and not
    // InUseHoldingLevel, because the level-end listener has already made the slot hold no level.
    if (!InUse() || InUse() != currentLevelState) return;
    if (rewardAvailable && rewardAvailable->Value() && rewardProgress) rewardProgress->SetValue(rewardProgress->Value() + 1);
}

void SaveSystem::ResetLevelsData() {
    if (Blocked()) return;
    if (currentLevel) currentLevel->SetValue(1);
    if (playingLevel) playingLevel->SetValue(1);
    // Both slots are named outright: with the counters back at 1, SlotOf(1) would give only the
    // current one.
    for (GameStateVariable* slot : {currentLevelState, playingLevelState}) {
        if (!slot) continue;
        slot->Record().HoldNoLevel();
        FlushLevelData(slot);
    }
}

// The strings are the keys of the asset data, so renaming a member must not change its string. The
// subscriptions in state_ are runtime only and are not listed.
void SaveSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_playingLevelState", playingLevelState);
    v.Field("_currentLevelState", currentLevelState);
    v.Field("_playingLevel", playingLevel);
    v.Field("_currentLevel", currentLevel);
    v.Field("_levelManager", levelManager);
    v.Field("_colorsHandler", colorsHandler);
    v.Field("_savingConnector", savingConnector);
    v.Field("_isTransferring", isTransferring);
    v.Field("_isDisplayingCustomPosition", isDisplayingCustomPosition);
    v.Field("_rewardProgress", rewardProgress);
    v.Field("_rewardAvailable", rewardAvailable);
    v.Field("_onBottleModified", onBottleModified);
    v.Field("_onExtraBottlesUsedModified", onExtraBottlesUsedModified);
    v.Field("_onResetExtraTubes", onResetExtraTubes);
    v.Field("_onUndosRemainingModified", onUndosRemainingModified);
    v.Field("_onCommandsRegisteredModified", onCommandsRegisteredModified);
    v.Field("_onResetLevelData", onResetLevelData);
}

}  // namespace gameplay
