#pragma once
// The level loader service: reads levels from the enciphered level set (and
// its remote overrides), builds a level from a saved slot, and raises the
// level start. The set is deciphered once, on first use, through the shared
// AES decipherer and its key setting.
//
// A level that cannot be read (no record, a broken record, a set that does
// not decipher) is reported and leaves the level last read in place:
// DeserializeLevel answers false and the caller must not start anything.

#include <filesystem>
#include <memory>
#include <optional>

#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/storage/ZamrockUtility_Encryption.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/ColorsHandler.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelStartedData.h"
#include "gameplay/level/LevelsConfigurable.h"
#include "gameplay/level/LevelsDeserialization.h"

namespace gameplay {

class LevelsLoader : public framework::ZamrockSystem {
    VIALMIX_TYPE(LevelsLoader, framework::ZamrockSystem)
public:
    static constexpr const char* GAME_COMPLETED_MESSAGE = "Congrats, you completed the game.";
    static constexpr const char* DECRYPTED_LEVELS_FILE = "LEVELS_DECRYPTED.txt";

    LevelsLoader() = default;

    // Service start: claims level 1 for an unclaimed current slot (saved at
    // once), reads the current slot's level, re-appends its extra bottles,
    // listens to onAddExtraBottle, and reports initialised.
    void Initialize() override;
    void Reset() override;

    // Reads `level` (below 2 reads 1). True when read: DeserializedLevel()
    // and DeserializedCurrentLevelData() then hold it.
    bool DeserializeLevel(int level);
    // Starts the level saved in `gameState` from its bottles (seed 0, both
    // flags false); the level set is not read.
    void LoadLevel(GameStateVariable& gameState);
    // Completes `data` with the model, the number and the palette, raises
    // OnLevelStarted, then sets the game-on flag.
    void StartLevel(int level, const LevelModel& levelModel, LevelStartedData levelStartedData);
    // Appends an empty bottle to the level last read.
    void AddExtraBottle();
    // AddExtraBottle once per extra bottle recorded in the current slot.
    void AddAllExtraBottles();
    void ShowGameCompleted();
    // Developer operation: the deciphered set to LEVELS_DECRYPTED.txt in the data folder.
    void CreateDecryptedLevelsFile();

    int DeserializedLevel() const { return state_.deserializedLevel; }
    const LevelModel& DeserializedCurrentLevelData() const { return state_.deserializedCurrentLevelData; }
    // The reader, created (and the set deciphered) on first use.
    const LevelsDeserialization& Reader();

    framework::Action<const LevelStartedData&> OnLevelStarted;

    // Asset data: "_isGameOn", "_currentLevelState", "_levelsConfigurable",
    // "_levelsJson" (path of the enciphered set), "_colorsHandler",
    // "_onAddExtraBottle", "_encryptionTool".
    void Fields(engine::FieldVisitor& v) override;

    framework::BoolVariable* isGameOn = nullptr;
    GameStateVariable* currentLevelState = nullptr;
    LevelsConfigurable* levelsConfigurable = nullptr;
    std::string levelsJson;
    ColorsHandler* colorsHandler = nullptr;
    framework::SimpleEvent* onAddExtraBottle = nullptr;
    framework::ZamrockUtility_Encryption* encryptionTool = nullptr;

private:
    struct State {
        int deserializedLevel = 0;
        LevelModel currentLevelData;
        LevelModel deserializedCurrentLevelData;
        std::optional<LevelsDeserialization> reader;
        framework::SimpleEvent* subscribedAddExtraBottle = nullptr;
    } state_;
};

}  // namespace gameplay
