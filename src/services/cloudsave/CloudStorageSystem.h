#pragma once
// The cloud save: the player's progress kept on the backend's player-data
// service. A shell for now: the service starts and reports itself
// initialised at once, and every operation that would read, write, compare
// or delete the cloud copy is empty (GetSelectedPlayerData never calls its
// callback). Whoever fills them sends the player-data requests below
// config()->EndPoint() with the signed-in player's bearer token, covers the
// configuration's GameDataToSync and KeyProgressVariables, and validates
// cloud data before it replaces local progress.
// Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/io/Json.h"
#include "framework/events/Action.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "services/cloudsave/SelectedProgressLocation.h"
#include "services/cloudsave/ZamrockGameConfig_CloudStorage.h"

namespace framework {
class BoolEvent;
class CloudTimeSystem;
class DateTimeVariable;
class ISerialized;
}  // namespace framework

namespace services {

class AuthSystem;
class InternetReachability;

class CloudStorageSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_CloudStorage> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_CloudStorage>;
    VIALMIX_TYPE(CloudStorageSystem, Base)
public:
    static constexpr const char* NOT_CONTAINED_ERROR = "[SetVariableDirty] - variable not contained by the dictionary";
    // (local progress, cloud progress); either may be absent.
    using SelectedDataCallback = std::function<void(const std::optional<engine::Json::Value>& local,
                                                    const std::optional<engine::Json::Value>& cloud)>;

    CloudStorageSystem() = default;
    explicit CloudStorageSystem(std::string name) : Base(std::move(name)) {}

    // Data: the base's, "_authSystem", "_cloudTimeSystem",
    // "_internetReachability", "_lastSaveVariable", "_pauseEvent".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_CloudStorage"; }
    void Initialize() override;

    // Marks a synchronised variable as changed; any other is an error.
    void SetVariableDirty(framework::ISerialized* variable);

    void GetSavedData();
    void SaveData();
    void SaveAllData();
    void GetPlayerData(bool onlyIfClientIsOutdated);
    void DeletePlayerData();
    virtual void GetSelectedPlayerData(SelectedDataCallback onComplete);
    // The player's choice after the chooser.
    virtual void ApplySelectedProgress(SelectedProgressLocation location);
    void HandlePauseEvent(bool pauseStatus);

    AuthSystem* authSystem = nullptr;
    framework::CloudTimeSystem* cloudTimeSystem = nullptr;
    InternetReachability* internetReachability = nullptr;
    // When the progress last went to the cloud.
    framework::DateTimeVariable* lastSaveVariable = nullptr;
    framework::BoolEvent* pauseEvent = nullptr;

    // Listeners of a completed cloud read.
    framework::Action<> OnReceivedCloudData;

    const std::map<framework::ISerialized*, bool>& VariablesToSync() const { return variablesToSync_; }

private:
    // Nothing fills these yet: the synchronised variables and their dirty flags.
    std::map<framework::ISerialized*, bool> variablesToSync_;
    std::vector<framework::ISerialized*> variables_;
};

}  // namespace services
