/*
 * Brings levels from the enciphered file or from a saved slot to the listeners of the level start.
 * DeserializeLevel fills one stored model through the cached reader, and the extra-bottle methods
 * extend that model. LoadLevel rebuilds a second, separate model from the slot's bottles and
 * passes it to StartLevel, which raises the event. Initialize must run for the extra-bottle event
 * to reach the loader, and Reset ends that subscription.
 */
#include "gameplay/level/LevelsLoader.h"

#include <fstream>
#include <sstream>

#include "engine/core/EngineLog.h"
#include "engine/io/Paths.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/LevelValidator.h"

namespace gameplay {

namespace {
// Subscribe and Unsubscribe both get their listener from here, built from the same loader and
// method, so no handle has to be stored.
framework::SimpleEvent::ListenerType AddExtraBottleListener(LevelsLoader* loader) {
    return framework::SimpleEvent::ListenerType::Bind(loader, &LevelsLoader::AddExtraBottle);
}
}  // namespace

void LevelsLoader::Initialize() {
    ZamrockSystem::Initialize();
    // Without a slot variable no level is read, but the subscription and the initialised report
    // below still happen.
    if (currentLevelState) {
        GameStateData& slot = currentLevelState->Record();
        if (slot.CurrentLevel <= 0) {
            // A board left in an unclaimed slot (stores written before a won
            // slot dropped its board) belongs to no level, least of all level 1.
            slot.HoldNoLevel();
            slot.CurrentLevel = 1;
            currentLevelState->ForceSerialize();
        }
        // Extra bottles are added only after a successful read has replaced the stored level.
        // After a failed read they would pile onto whatever level was there before.
        if (DeserializeLevel(slot.CurrentLevel)) AddAllExtraBottles();
    }
    // Leaves the event remembered from the last subscription, not the one now in the field.
    // Initialising twice therefore does not subscribe twice, and an exchanged event is still let
    // go.
    if (state_.subscribedAddExtraBottle) state_.subscribedAddExtraBottle->Unsubscribe(AddExtraBottleListener(this));
    state_.subscribedAddExtraBottle = onAddExtraBottle;
    if (onAddExtraBottle) onAddExtraBottle->Subscribe(AddExtraBottleListener(this));
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void LevelsLoader::Reset() {
    ZamrockSystem::Reset();
    if (state_.subscribedAddExtraBottle) state_.subscribedAddExtraBottle->Unsubscribe(AddExtraBottleListener(this));
    state_.subscribedAddExtraBottle = nullptr;
}

const LevelsDeserialization& LevelsLoader::Reader() {
    if (state_.reader) return *state_.reader;
    LevelsDeserialization::OverridesSource overrides;
    // The source is taken once, when the reader is built, but it looks up the variable's value at
    // each read, so newly fetched overrides need no new reader.
    if (levelsConfigurable) overrides = levelsConfigurable->Source();
    std::string plain;
    std::ifstream in(levelsJson, std::ios::binary);
    if (!in) {
        framework::Log::Error("Level set not found: " + levelsJson, {}, 1);
    } else if (!encryptionTool) {
        framework::Log::Error("Level set cannot be read: no decipherer is set", {}, 1);
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        if (auto deciphered = encryptionTool->DecryptFromString(text.str())) plain = std::move(*deciphered);
        else framework::Log::Error("Level set could not be deciphered: " + levelsJson, {}, 1);
    }
    // The reader is built even when no text could be obtained. It then holds an empty text: set
    // reads answer SetUnavailable while overrides still work. The result is kept, so the file is
    // not tried again on the next call.
    state_.reader.emplace(std::move(plain), std::move(overrides));
    return *state_.reader;
}

bool LevelsLoader::DeserializeLevel(int level) {
    if (level < 2) level = 1;
    // Read into a local model, because ReadLevel clears its target on failure and the stored level
    // has to survive that.
    LevelModel model;
    const LevelReadStatus status = Reader().ReadLevel(level, model);
    if (status == LevelReadStatus::Ok) {
        state_.deserializedCurrentLevelData = std::move(model);
        // Keeps the number asked for, not the wrapped one: ReadLevel takes its level by value, so
        // 3001 stays 3001 although the bottles are those of 501.
        state_.deserializedLevel = level;
        return true;
    }
    // A missing record is taken as the end of the game; the other failures are only logged.
    if (status == LevelReadStatus::NotFound) ShowGameCompleted();
    framework::Log::Error("Level " + std::to_string(level) + " cannot be played (" +
                              std::string(LevelsDeserialization::Describe(status)) + "); staying on level " +
                              std::to_string(state_.deserializedLevel),
                          {}, 1);
    return false;
}

void LevelsLoader::LoadLevel(GameStateVariable& gameState) {
    const GameStateData& slot = gameState.Record();
    LevelModel model;
    if (slot.BottleColors) {
        for (const std::vector<int>& saved : *slot.BottleColors) {
            // Hidden-layer bottles keep their eight entries (shown, then real).
            const std::size_t n = saved.size() >= static_cast<std::size_t>(kColorsReceivedOnHideMode)
                                      ? kColorsReceivedOnHideMode
                                      : kMaxColorsInBottle;
            BottlesModel bottle;
            bottle.Colors.assign(n, kEmptyColor);
            for (std::size_t i = 0; i < n && i < saved.size(); ++i) bottle.Colors[i] = saved[i];
            model.Bottles.push_back(std::move(bottle));
        }
    }
    // Kept apart from the level last read, so bottles added by AddExtraBottle do not show up in
    // this model.
    state_.currentLevelData = model;
    StartLevel(slot.CurrentLevel, state_.currentLevelData, LevelStartedData());
}

void LevelsLoader::StartLevel(int level, const LevelModel& levelModel, LevelStartedData levelStartedData) {
    levelStartedData.LevelModel = levelModel;
    levelStartedData.CurrentLevel = level;
    // Without a colours handler, the Colors the caller passed in stay as they are.
    if (colorsHandler) levelStartedData.Colors = colorsHandler->AvailableColors();
    framework::ActionExtensions::Fire(OnLevelStarted, levelStartedData);
    if (isGameOn) isGameOn->SetValue(true);
}

void LevelsLoader::AddExtraBottle() {
    // Changes only the model in memory; neither the slot nor its ExtraBottlesUsed count is touched
    // here.
    state_.deserializedCurrentLevelData.Bottles.push_back(BottlesModel{std::vector<int>(kMaxColorsInBottle, 0)});
}

void LevelsLoader::AddAllExtraBottles() {
    if (!currentLevelState) return;
    // The count is read once before the loop; zero or a negative count adds nothing.
    const int n = currentLevelState->Record().ExtraBottlesUsed;
    for (int i = 0; i < n; ++i) AddExtraBottle();
}

void LevelsLoader::ShowGameCompleted() { engine::LogInfo(GAME_COMPLETED_MESSAGE); }

void LevelsLoader::CreateDecryptedLevelsFile() {
    const auto file = engine::Paths::DataFolder() / DECRYPTED_LEVELS_FILE;
    // An earlier file is replaced. Reader() below deciphers the set if nothing has been read yet,
    // and an unavailable set gives an empty file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Reader().Text();
    engine::LogInfo("Deciphered level set written to " + file.string());
}

void LevelsLoader::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_isGameOn", isGameOn);
    v.Field("_currentLevelState", currentLevelState);
    v.Field("_levelsConfigurable", levelsConfigurable);
    v.Field("_levelsJson", levelsJson);
    v.Field("_colorsHandler", colorsHandler);
    v.Field("_onAddExtraBottle", onAddExtraBottle);
    v.Field("_encryptionTool", encryptionTool);
}

}  // namespace gameplay
