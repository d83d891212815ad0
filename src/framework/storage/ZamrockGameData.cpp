/*
 * Loads, saves and imports a group of variable assets, each kept as text under its own key. Load()
 * tries the preference store, then the older save file, then the older cache file; what comes from
 * either file is copied to the preference store by ForceSave(). Enable() ties saving to events
 * and, if wanted, to value changes. A save that cannot run yet is left as a flag in state_, which
 * the routine started by Initialize() checks every frame. Initialize() must run before Load(),
 * because it sets the path and password the save file is read with.
 */
#include "framework/storage/ZamrockGameData.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/io/Culture.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "framework/storage/StorageSystem.h"
#include "framework/variables/ISerialized.h"
#include "framework/variables/IValueChanger.h"
#include "platform/CrashLog.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ZamrockGameData);

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }

// The text of one member of an older JSON save, as the variable's reader
// expects it. Stored texts are read in the invariant culture, so a fraction is
// written in it too: under a decimal-comma culture "1,5" would read as 15.
std::string MemberText(const nlohmann::json& value) {
    // Taken directly, since dump() would put quotes around the text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    if (value.is_number_float()) return engine::Culture::Invariant().FormatGeneral(value.get<double>(), 15);
    // Arrays and objects stay compact JSON, so a list of 1 and 2 becomes "[1,2]".
    return value.dump();
}
}  // namespace

ZamrockGameData::~ZamrockGameData() {
    // The routine uses this object's members, so it must not outlive them.
    if (state_.saveCheck.IsValid()) engine::RoutineScheduler::Main().Stop(state_.saveCheck);
}

void ZamrockGameData::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_storageUtility", storageUtility);
    v.Field("encryption_tool", encryption_tool);
    v.Field("_storageSystem", storageSystem);
    v.Field("_encPw", encPw);
    v.Field("dataVariables", dataVariables);
    v.Field("fileId", fileId);
    v.Field("saveEvents", saveEvents);
    v.Field("_saveOnChange", saveOnChange);
}

// Null assets and assets that are not ISerialized drop out, and the rest keep their order. Both
// pointers of a pair lead to the same object: one gives its asset name, the other its key and
// value.
std::vector<std::pair<engine::Asset*, ISerialized*>> ZamrockGameData::Variables() const {
    std::vector<std::pair<engine::Asset*, ISerialized*>> out;
    for (engine::Asset* asset : dataVariables)
        if (auto* s = dynamic_cast<ISerialized*>(asset)) out.emplace_back(asset, s);
    return out;
}

void ZamrockGameData::Enable() {
    // Drops earlier subscriptions first, so calling Enable() twice does not subscribe twice.
    Disable();
    for (SimpleEvent* e : saveEvents) {
        if (!e) continue;
        e->Subscribe(Listener<>::Bind(this, &ZamrockGameData::Save));
        // Recording what was subscribed lets Disable() undo exactly that, even if saveEvents or
        // saveOnChange has changed in between.
        state_.subscribedEvents.push_back(e);
    }
    if (saveOnChange) {
        for (engine::Asset* asset : dataVariables) {
            if (auto* changer = dynamic_cast<IValueChanger*>(asset)) {
                changer->Subscribe(Listener<>::Bind(this, &ZamrockGameData::SetForSave));
                state_.subscribedVariables.push_back(asset);
            }
        }
    }
    state_.enabled = true;
}

void ZamrockGameData::Disable() {
    // The listener is built anew here, so it has to name the same object and method as the one
    // given to Subscribe().
    for (SimpleEvent* e : state_.subscribedEvents) e->Unsubscribe(Listener<>::Bind(this, &ZamrockGameData::Save));
    for (engine::Asset* asset : state_.subscribedVariables)
        if (auto* changer = dynamic_cast<IValueChanger*>(asset))
            changer->Unsubscribe(Listener<>::Bind(this, &ZamrockGameData::SetForSave));
    state_.subscribedEvents.clear();
    state_.subscribedVariables.clear();
    state_.enabled = false;
}

void ZamrockGameData::Initialize() {
    const std::filesystem::path dir = engine::Paths::DataFolder() / "files";
    std::error_code ec;
    // The error-code form does not throw when the folder cannot be made, so the start goes on.
    std::filesystem::create_directories(dir, ec);
    state_.dirPath = dir.string();
    // For the fileId "player" this is "files/player.zr", relative to the data folder.
    state_.filePath = "files/" + fileId + ".zr";
    state_.settings.path = state_.filePath;
    auto* password = dynamic_cast<IValueChangerOf<std::string>*>(encPw);
    state_.settings.password = password ? password->Value() : std::string();
    // A repeated Initialize() replaces the running routine, so two never poll the same flag.
    if (state_.saveCheck.IsValid()) engine::RoutineScheduler::Main().Stop(state_.saveCheck);
    state_.saveCheck = engine::RoutineScheduler::Main().Start(SaveCheckRoutine(), {},
                                                              engine::Handle<engine::Object>(Dispatcher::Instance()));
}

engine::Routine ZamrockGameData::SaveCheckRoutine() {
    for (;;) {
        if (state_.shouldSave) {
            // Cleared before the call, because Save() sets the flag again while the service is not
            // initialised. Clearing it afterwards would lose that request.
            state_.shouldSave = false;
            Save();
        }
        co_await engine::NextFrame();
    }
}

// Returns true only when the text itself was read; a variable that fell back to its default still
// gives false. Failures are logged and not passed on, so one bad value does not stop the caller's
// loop over the others.
bool ZamrockGameData::LoadVariable(ISerialized& variable, engine::Asset& asset, std::string text,
                                   bool fallBackToDefault) {
    try {
        variable.Serialized_Load(std::move(text));
        return true;
    } catch (const std::exception& e) {
        const std::string& key = variable.Key();
        Log::Warning(e.what());
        Log::Exception(e);
        platform::CrashLog::Instance().Log("key error:" + (key.empty() ? asset.Name() : key) + "_|_" + e.what());
    }
    if (fallBackToDefault) {
        try {
            variable.SetDefaultValue();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    return false;
}

bool ZamrockGameData::LoadFromPreferences() {
    const auto variables = Variables();
    if (!Store().Has(USE_PLAYER_PREFS_KEY)) {
        // Without the marker a store holding none of our keys is a first
        // start (older saves are imported then). One that still holds them
        // has lost only the marker: its values are the save, not to be reset.
        const bool holdsOurKeys = std::any_of(variables.begin(), variables.end(), [](const auto& v) {
            return !v.second->Key().empty() && Store().Has(v.second->Key());
        });
        if (!holdsOurKeys) return false;
        Log::Warning("The preference store lacks \"" + std::string(USE_PLAYER_PREFS_KEY) +
                         "\" but holds saved values of [" + Name() + "]; they are loaded",
                     {}, 1);
    }
    for (auto [asset, variable] : variables) {
        const std::string& key = variable->Key();
        if (Store().Has(key)) {
            LoadVariable(*variable, *asset, Store().GetString(key), true);
        } else {
            // A missing key is no failure: the variable keeps the value it has.
            Log::Message("Loading PlayerPrefs Key not found: " + key);
        }
    }
    // True even if no key was found, since this point is reached only when the marker or one of
    // our keys shows an earlier save.
    return true;
}

bool ZamrockGameData::LoadFromSaveFile() {
    SaveFileLibrary& library = SaveFileLibrary::Current();
    if (!library.FileExists(state_.settings)) return false;
    for (auto [asset, variable] : Variables()) {
        // The try stands inside the loop because the library may throw on a damaged entry; the
        // remaining variables are then still read.
        try {
            if (!library.KeyExists(variable->Key(), state_.settings)) continue;
            std::optional<std::string> text = library.Load(variable->Key(), state_.settings);
            LoadVariable(*variable, *asset, text.value_or(std::string()), true);
        } catch (const std::exception& e) {
            Log::Warning(e.what());
            Log::Exception(e);
            platform::CrashLog::Instance().Log("key error:" + variable->Key() + "_|_" + e.what());
        }
    }
    // Copies the result to the preference store. The file's existence decides success here, so
    // this runs even if some entries failed.
    ForceSave();
    return true;
}

bool ZamrockGameData::LoadFromCacheFile() {
    if (!storageUtility || !storageUtility->DataFileExists(FileName())) return false;
    std::optional<std::string> json;
    // The raw bytes are deciphered first. The second read below is used when there are no bytes,
    // no tool is set or deciphering gives nothing.
    if (auto bytes = storageUtility->ReadDataFileBytes(FileName()); bytes && encryption_tool)
        json = encryption_tool->DecryptFromBytes(*bytes);
    if (!json) json = storageUtility->ReadDataFileEncrypted(FileName(), true);
    if (!json || !UpdateAllVariablesFromJSON(*json)) return false;
    ForceSave();
    return true;
}

bool ZamrockGameData::Load() {
    auto* storageConfig = storageSystem ? storageSystem->config() : nullptr;
    if (storageConfig && storageConfig->usePlayerPrefs) state_.loaded = LoadFromPreferences();
    if (state_.loaded) return true;
    // Reached only when the preference store gave nothing, so an older file cannot overwrite
    // values loaded from there.
    state_.loaded = LoadFromSaveFile();
    if (state_.loaded) return true;
    state_.loaded = LoadFromCacheFile();
    return state_.loaded;
}

bool ZamrockGameData::UpdateAllVariablesFromJSON(std::string_view json) {
    state_.dict = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    // Broken text and a document such as [1] both end as an empty object, and so return false just
    // as "{}" does.
    if (state_.dict.is_discarded() || !state_.dict.is_object()) state_.dict = nlohmann::json::object();
    if (state_.dict.empty()) return false;
    int taken = 0;
    for (auto [asset, variable] : Variables()) {
        auto it = state_.dict.find(variable->Key());
        // Absent and null members leave their variable alone. With variables a and b,
        // {"a":1,"b":null} takes one value and returns true.
        if (it == state_.dict.end() || it->is_null()) continue;
        if (LoadVariable(*variable, *asset, MemberText(*it), true)) ++taken;
    }
    return taken > 0;
}

void ZamrockGameData::Save() {
    // A save asked for too early is put off, and SaveCheckRoutine() tries again each frame until
    // the service is initialised. Otherwise values not loaded yet could replace stored ones.
    // Without a storage system the save runs at once.
    if (storageSystem && !storageSystem->Initialized()) {
        state_.shouldSave = true;
        return;
    }
    for (auto [asset, variable] : Variables())
        if (variable->IsDirty()) Store().SetString(variable->Key(), variable->Serialized_Save());
    // The flush and the count happen even when no variable was dirty.
    Store().Flush();
    ++state_.saveCount;
}

// Writes every variable, dirty or not, and does not wait for the service to be initialised, since
// loading and importing call it during the start.
void ZamrockGameData::ForceSave() {
    for (auto [asset, variable] : Variables()) {
        // A variable that never made or read a text writes its current value,
        // not an empty text that would read back as the kind's zero.
        if (!variable->Serialized()) variable->SetIsDirty(true);
        Store().SetString(variable->Key(), variable->Serialized_Save());
    }
    Store().Flush();
}

// Changes the variables only. The new values reach the store through the ForceSave() that
// StorageSystem::Load() runs afterwards.
void ZamrockGameData::MigratePlayerPrefs() {
    state_.migrated = true;
    for (auto [asset, variable] : Variables())
        if (variable->NeedsMigration()) variable->Migrate();
}

// Aims at the cache file alone; the entries in the preference store stay.
void ZamrockGameData::Delete() {
    if (storageUtility) storageUtility->DeleteDataFile(FileName());
}

}  // namespace framework
