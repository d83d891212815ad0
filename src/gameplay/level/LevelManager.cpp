/*
 * Decides which board starts when a level is asked for or restarted, and moves the counters on
 * when one is won. Enable subscribes to the events; a request for a level ends in GenerateLevel,
 * which resumes a slot that passes CheckSave or else has UpdateBottlesState start the level from
 * its data. CurrentState is the slot in use and is chosen before the loader starts a board, since
 * TriggerLevelStart attaches that slot's record to the start message. EndLevel starts no board
 * itself.
 */
#include "gameplay/level/LevelManager.h"

#include <array>
#include <limits>

#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/level/LevelValidator.h"

namespace gameplay {

namespace {

using framework::ActionExtensions;

void Raise(framework::SimpleEvent* e) {
    if (e) e->Invoke();
}

}  // namespace

LevelManager::~LevelManager() = default;

void LevelManager::Enable() {
    // Drops earlier subscriptions first, so a second Enable does not double them.
    Disable();
    CurrentGameType = GameType::Progress;
    using framework::SimpleEvent;
    // The assignment in each condition records the object subscribed to, so Disable unsubscribes
    // from that one even if the field is reassigned meanwhile.
    if ((state_.onStartLevelPress = onStartLevelPress))
        onStartLevelPress->Subscribe(SimpleEvent::ListenerType::Bind(this, &LevelManager::StartLevelGeneration));
    if ((state_.onAllBottlesFilled = onAllBottlesFilled))
        onAllBottlesFilled->Subscribe(SimpleEvent::ListenerType::Bind(this, &LevelManager::EndLevel));
    if ((state_.onLoadLevel = onLoadLevel))
        onLoadLevel->Subscribe(framework::LoadLevelEvent::ListenerType::ForTarget(
            this, &state_.onLoadLevel, [this](const int& level) { LoadLevel(level); }));
    if ((state_.onLevelRestart = onLevelRestart))
        onLevelRestart->Subscribe(framework::LevelRestartEvent::ListenerType::ForTarget(
            this, &state_.onLevelRestart,
            [this](const std::vector<BottleController*>& controllers) { RestartLevel(controllers); }));
    if ((state_.levelsLoader = levelsLoader))
        levelsLoader->OnLevelStarted += framework::Listener<const LevelStartedData&>::Bind(this, &LevelManager::TriggerLevelStart);
    state_.enabled = true;
}

void LevelManager::Disable() {
    if (!state_.enabled) return;
    using framework::SimpleEvent;
    if (state_.onStartLevelPress)
        state_.onStartLevelPress->Unsubscribe(SimpleEvent::ListenerType::Bind(this, &LevelManager::StartLevelGeneration));
    if (state_.onAllBottlesFilled)
        state_.onAllBottlesFilled->Unsubscribe(SimpleEvent::ListenerType::Bind(this, &LevelManager::EndLevel));
    // The empty lambda only fills the handler's place: the owner and the address of the state_
    // field, the same pair as in Enable, identify the subscription.
    if (state_.onLoadLevel)
        state_.onLoadLevel->Unsubscribe(
            framework::LoadLevelEvent::ListenerType::ForTarget(this, &state_.onLoadLevel, [](const int&) {}));
    if (state_.onLevelRestart)
        state_.onLevelRestart->Unsubscribe(framework::LevelRestartEvent::ListenerType::ForTarget(
            this, &state_.onLevelRestart, [](const std::vector<BottleController*>&) {}));
    if (state_.levelsLoader)
        state_.levelsLoader->OnLevelStarted -=
            framework::Listener<const LevelStartedData&>::Bind(this, &LevelManager::TriggerLevelStart);
    state_ = State{};
}

void LevelManager::StartLevelGeneration() { GenerateLevel(Playing()); }

void LevelManager::LoadLevel(int level) {
    // Stored before GenerateLevel, which matches the slots against Playing() rather than against
    // its argument.
    if (playingLevel) playingLevel->SetValue(level);
    GenerateLevel(level);
}

// Tries currentLevelState, then playingLevelState. With level 12 being played, a slot holding 15
// is passed over, and one holding 12 with a rejected board lets the search go on. The two events
// at the end follow only a fresh start, not a resumed one.
void LevelManager::GenerateLevel(int level) {
    const int playing = Playing();
    for (GameStateVariable* slot : {currentLevelState, playingLevelState}) {
        if (!slot || !slot->Peek() || slot->Peek()->CurrentLevel != playing) continue;
        if (IsValidSave(slot)) {
            Resume(slot);
            return;
        }
    }
    if (UpdateBottlesState(level)) {
        ActionExtensions::Fire(OnStartLevelFromBeginning);
        Raise(onStartNewLevel);
    }
}

void LevelManager::Resume(GameStateVariable* slot) {
    CurrentState = slot;
    if (levelsLoader) levelsLoader->LoadLevel(*slot);
}

// Starts the level from its data and returns whether it did. After a failed read CurrentState
// keeps its slot and StartLevel is not called.
bool LevelManager::UpdateBottlesState(int level) {
    if (!levelsLoader) return false;
    if (!levelsLoader->DeserializeLevel(level)) {
        // Stay on the last level read rather than start a board under a number it does not belong to.
        if (playingLevel && levelsLoader->DeserializedLevel() > 0 && Playing() != levelsLoader->DeserializedLevel())
            playingLevel->SetValue(levelsLoader->DeserializedLevel());
        return false;
    }
    if (onResetLevelData) onResetLevelData->Invoke(level);
    // A level below Current() goes to playingLevelState, so the board kept in currentLevelState is
    // not the one replaced: with Current() at 15, level 12 uses the former and level 15 the
    // latter. AddExtraBottles reads its count from this slot, so the choice has to precede it.
    CurrentState = level < Current() ? playingLevelState : currentLevelState;
    if (CurrentState == playingLevelState) Raise(onResetExtraTubes);
    AddExtraBottles();
    const LevelModel& read = levelsLoader->DeserializedCurrentLevelData();
    levelsLoader->StartLevel(level, read, LevelStartedData(LevelValidator::HasInvisibleColors(read), false));
    return true;
}

void LevelManager::AddExtraBottles() {
    if (!CurrentState || !CurrentState->Peek()) return;
    // Copied before the loop, so a listener that changes the record does not alter the number of
    // events; a count of 2 raises two.
    const int n = CurrentState->Peek()->ExtraBottlesUsed;
    for (int i = 0; i < n; ++i) Raise(onAddExtraBottle);
}

// Checks that a restart is owned, then that play allows one, lays out the board and charges last.
// The early returns therefore cost nothing, including a failed read and a board already at its
// start; with 3 restarts owned, a completed one leaves 2.
void LevelManager::RestartLevel(const std::vector<BottleController*>& bottleControllers) {
    const bool monetised = monetiseRestarts && monetiseRestarts->Value();
    if (monetised && restartsOwned && restartsOwned->Value() <= 0) {
        if (onBuyResource) onBuyResource->Invoke(restartsOwned);
        return;
    }
    if ((isTransferring && isTransferring->Value()) || !(isGameOn && isGameOn->Value())) return;
    if (!levelsLoader) return;
    const int playing = Playing();
    const bool noExtras = !CurrentState || !CurrentState->Peek() || CurrentState->Peek()->ExtraBottlesUsed == 0;
    // The level already read is reused when it is the one being played, its slot has a valid save
    // and no extra bottle was given; otherwise it is read again and the extra bottles are raised
    // anew. IsValidSave runs only when the numbers match, and it may log a warning.
    if (levelsLoader->DeserializedLevel() == playing && IsValidSave(playingLevelState) && noExtras) {
        if (IsLevelRestarted(bottleControllers)) {
            Raise(onCurrencyUiUpdate);
            return;
        }
        if (onResetLevelData) onResetLevelData->Invoke(playing);
        levelsLoader->StartLevel(playing, levelsLoader->DeserializedCurrentLevelData(), LevelStartedData());
    } else {
        if (!levelsLoader->DeserializeLevel(playing)) return;
        if (IsLevelRestarted(bottleControllers)) {
            Raise(onCurrencyUiUpdate);
            return;
        }
        AddExtraBottles();
        if (onResetLevelData) onResetLevelData->Invoke(playing);
        const LevelModel& read = levelsLoader->DeserializedCurrentLevelData();
        levelsLoader->StartLevel(playing, read, LevelStartedData(LevelValidator::HasInvisibleColors(read), true));
        ActionExtensions::Fire(OnStartLevelFromBeginning);
    }
    if (monetised && restartsOwned) restartsOwned->SetValue(restartsOwned->Value() - 1);
    ActionExtensions::Fire(OnGameRestart);
}

// Compares the live bottles with the level last read, slot by slot. A missing controller counts as
// not restarted; controllers beyond the level's own bottles are not looked at.
bool LevelManager::IsLevelRestarted(const std::vector<BottleController*>& bottleControllers) const {
    if (!levelsLoader) return false;
    const LevelModel& read = levelsLoader->DeserializedCurrentLevelData();
    for (std::size_t i = 0; i < read.Bottles.size(); ++i) {
        if (i >= bottleControllers.size() || !bottleControllers[i]) return false;
        const auto& colors = bottleControllers[i]->BottleColors();
        const auto& entries = read.Bottles[i].Colors;
        for (int j = 0; j < kMaxColorsInBottle; ++j) {
            // Level entries run from the top slot down and live colours from the bottom up, hence
            // the mirrored index: entry 0 meets colors[kMaxColorsInBottle - 1]. An entry the level
            // leaves out counts as empty.
            const int expected = j < static_cast<int>(entries.size()) ? entries[j] : kEmptyColor;
            const int live = colorsHandler ? colorsHandler->GetColorIndex(colors[kMaxColorsInBottle - 1 - j]) : 0;
            if (expected != live) return false;
        }
    }
    return true;
}

void LevelManager::EndLevel() {
    Raise(onResetExtraTubes);
    if (isGameOn) isGameOn->SetValue(false);
    // Fired before the counters move, so Playing() has not yet been advanced; onLevelEnded follows
    // once they have.
    ActionExtensions::Fire(OnLevelEnded);
    const int won = Playing();
    const int next = won < std::numeric_limits<int>::max() ? won + 1 : won;
    if (next == won)
        framework::Log::Warning("The level counter is at its largest value (" + std::to_string(won) +
                                    "); it stays there",
                                {}, 1);
    if (playingLevel) playingLevel->SetValue(next);
    // Moves up only: winning 12 with currentLevel at 15 sets playingLevel to 13 and leaves 15,
    // while winning 15 sets both to 16.
    if (currentLevel && currentLevel->Value() < next) currentLevel->SetValue(next);
    Raise(onLevelEnded);
}

void LevelManager::TriggerLevelStart(const LevelStartedData& data) {
    LevelStartedData started = data;
    // Record() creates the record if none is held, so Value() then hands on a non-null pointer.
    // Whatever record data brought is replaced, by null when no slot is chosen.
    started.GameStateData = CurrentState ? (CurrentState->Record(), CurrentState->Value()) : nullptr;
    ActionExtensions::Fire(OnLevelStarted, started);
    Raise(onLevelStart);
}

bool LevelManager::IsValidSave(GameStateVariable* slot) {
    // Looked up before the null checks, so state_.savingComponent follows the last slot tested,
    // rejected ones included.
    state_.savingComponent = savingConnector ? savingConnector->GetComponentByState(slot) : nullptr;
    if (!slot || !slot->Peek() || !slot->Peek()->BottleColors || !state_.savingComponent) return false;
    const std::string problem = CheckSave(*slot, *state_.savingComponent);
    if (problem.empty()) return true;
    framework::Log::Warning("Saved level " + std::to_string(slot->Peek()->CurrentLevel) +
                                " is discarded and starts afresh: " + problem,
                            {}, 1);
    return false;
}

// Returns the first problem found, or an empty text for a usable save. The checks run from the
// bottle count through the bottles and colour totals to the counters and the saved moves.
std::string LevelManager::CheckSave(const GameStateVariable& slot, const SavingComponent& pair) const {
    const GameStateData* data = slot.Peek();
    if (!data || !data->BottleColors) return "no saved board";
    const auto& bottles = *data->BottleColors;
    const int count = static_cast<int>(bottles.size());
    if (count < LevelValidator::MIN_BOTTLES) return "fewer bottles than any level has";
    if (count > maxBottles) return "more bottles than the pool holds";
    const int colors = colorsHandler ? static_cast<int>(colorsHandler->AvailableColors().size()) : kMaxPaletteColor;
    // Every colour of a level comes in one full bottle's worth of layers; a
    // board with a colour short or over could never be sorted.
    std::array<int, kMaxPaletteColor + 1> layersOf{};
    for (const std::vector<int>& entries : bottles) {
        std::string error;
        const std::optional<BottleLayers> layers = BottleFromLevelEntries(entries, &error);
        if (!layers) return "a saved bottle is malformed: " + error;
        for (int v : entries)
            if (v > colors) return "a saved colour lies outside the palette";
        for (int i = 0; i < LayerCount(*layers); ++i) ++layersOf[static_cast<std::size_t>(layers->real[i])];
    }
    for (int c = 1; c <= kMaxPaletteColor; ++c) {
        // A total of 0 means the level does not use that colour; any other total must equal
        // kMaxColorsInBottle.
        const int n = layersOf[static_cast<std::size_t>(c)];
        if (n != 0 && n != kMaxColorsInBottle)
            return "colour " + std::to_string(c) + " has " + std::to_string(n) + " layers, not " +
                   std::to_string(kMaxColorsInBottle);
    }
    if (data->UndosUsed < 0) return "a negative undo count";
    if (data->ExtraBottlesUsed > BottleSettings::MAXIMUM_EXTRA_BOTTLES) return "too many extra bottles";
    // A pair without a command variable, or with one holding no list, passes; a single malformed
    // move rejects the whole save, board included.
    if (pair.CommandsRegistered) {
        if (const SaveCommandList* list = pair.CommandsRegistered->Peek()) {
            for (const SaveCommand& c : *list) {
                const std::string why = c.Check(count, colors);
                if (!why.empty()) return "a saved move is malformed: " + why;
            }
        }
    }
    return {};
}

// CurrentState, CurrentGameType and state_ are not visited here: they are set while the game runs.
void LevelManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_playingLevel", playingLevel);
    v.Field("_currentLevel", currentLevel);
    v.Field("_currentLevelState", currentLevelState);
    v.Field("_playingLevelState", playingLevelState);
    v.Field("_isGameOn", isGameOn);
    v.Field("_isTransferring", isTransferring);
    v.Field("_monetiseRestarts", monetiseRestarts);
    v.Field("_restartsOwned", restartsOwned);
    v.Field("_levelsLoader", levelsLoader);
    v.Field("_colorsHandler", colorsHandler);
    v.Field("_savingConnector", savingConnector);
    v.Field("_maxBottles", maxBottles);
    v.Field("_onStartLevelPress", onStartLevelPress);
    v.Field("_onAllBottlesFilled", onAllBottlesFilled);
    v.Field("_onLoadLevel", onLoadLevel);
    v.Field("_onLevelRestart", onLevelRestart);
    v.Field("_onResetLevelData", onResetLevelData);
    v.Field("_onResetExtraTubes", onResetExtraTubes);
    v.Field("_onAddExtraBottle", onAddExtraBottle);
    v.Field("_onStartNewLevel", onStartNewLevel);
    v.Field("_onLevelStart", onLevelStart);
    v.Field("_onLevelEnded", onLevelEnded);
    v.Field("_onCurrencyUiUpdate", onCurrencyUiUpdate);
    v.Field("_onBuyResource", onBuyResource);
}

}  // namespace gameplay
