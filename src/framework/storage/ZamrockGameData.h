#pragma once
// The persistent variables of one save file id, and how they reach the
// preference store: one text value per variable under its key.
//
// Contract:
// - Load() takes the variables from the first source that has them: the
//   preference store (when the storage configuration says usePlayerPrefs and
//   the store holds "usePlayerPrefs", or lacks it but holds keys of these
//   variables: a lost marker, warned of), else the older save-file library's file
//   "files/<id>.zr", else the older cache file "zrcache/<id>.zr"; an older
//   source found is written to the store at once (ForceSave). A stored text
//   that its variable cannot read is logged with the key and the variable
//   falls back to its default; loading always goes on with the next variable.
// - Save() writes every dirty variable and flushes the store (one
//   transaction). Asked before the storage service reports initialised, it is
//   postponed to the first frame after it does, never lost.
// - With _saveOnChange, every change notification of a variable asks for a
//   save at the next per-frame check, so any number of changes in one frame
//   give one flush. Raising any of saveEvents saves.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/events/SimpleEvent.h"
#include "framework/storage/SaveFileLibrary.h"
#include "framework/storage/ZamrockUtility_Encryption.h"
#include "framework/storage/ZamrockUtility_PersistentStorage.h"

namespace framework {

class ISerialized;
class StorageSystem;

class ZamrockGameData : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameData, engine::Asset)
public:
    static constexpr std::string_view USE_PLAYER_PREFS_KEY = "usePlayerPrefs";

    ZamrockGameData() = default;
    ~ZamrockGameData() override;

    void Fields(engine::FieldVisitor& v) override;
    // Subscribes to the save events and, with _saveOnChange, the variables.
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    void Initialize();
    bool Load();
    void Save();
    void ForceSave();
    void SetForSave() { state_.shouldSave = true; }
    void MigratePlayerPrefs();
    // Takes the variables' texts from a JSON object of key to text. True when
    // at least one variable took a text.
    bool UpdateAllVariablesFromJSON(std::string_view json);
    // Deletes this file id's older cache file.
    void Delete();

    std::string FileName() const { return fileId + ".zr"; }
    bool loaded() const { return state_.loaded; }
    bool migrated() const { return state_.migrated; }
    bool shouldSave() const { return state_.shouldSave; }
    // Flushes made by Save() since start (tests read it).
    int saveCount() const { return state_.saveCount; }

    ZamrockUtility_PersistentStorage* storageUtility = nullptr;
    ZamrockUtility_Encryption* encryption_tool = nullptr;
    StorageSystem* storageSystem = nullptr;
    // A text variable holding the older save file's password.
    engine::Asset* encPw = nullptr;
    // The persistent variables (each an ISerialized variable asset).
    std::vector<engine::Asset*> dataVariables;
    std::string fileId = "main";
    std::vector<SimpleEvent*> saveEvents;
    bool saveOnChange = false;

private:
    engine::Routine SaveCheckRoutine();
    bool LoadFromPreferences();
    bool LoadFromSaveFile();
    bool LoadFromCacheFile();
    // Serialized_Load under containment: a failure is reported with the key
    // and the variable falls back to its default. True when it read.
    bool LoadVariable(ISerialized& variable, engine::Asset& asset, std::string text, bool fallBackToDefault);
    std::vector<std::pair<engine::Asset*, ISerialized*>> Variables() const;

    struct State {
        bool loaded = false;
        bool migrated = false;
        SaveFileSettings settings;
        std::string dirPath;
        std::string filePath;
        bool shouldSave = false;
        int saveCount = 0;
        nlohmann::json dict;
        engine::RoutineHandle saveCheck;
        bool enabled = false;
        std::vector<SimpleEvent*> subscribedEvents;
        std::vector<engine::Asset*> subscribedVariables;
    } state_;
};

}  // namespace framework
