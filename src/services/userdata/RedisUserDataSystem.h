#pragma once
// The user-data service: the player's profile for the backend's user-data
// service (a branch of the leaderboard service). It starts and reports
// itself initialised at once, gives the profile as one text map and makes
// placeholder names; it sends nothing yet, and nothing raises its two
// update events. Listeners of those events may be added and removed from
// any thread; everything else runs on the main thread.

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/io/Json.h"
#include "framework/events/Action.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "services/userdata/ZamrockGameConfig_RedisUserData.h"

namespace services {

class AuthSystem;

class RedisUserDataSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_RedisUserData> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_RedisUserData>;
    VIALMIX_TYPE(RedisUserDataSystem, Base)
public:
    RedisUserDataSystem() = default;
    explicit RedisUserDataSystem(std::string name) : Base(std::move(name)) {}

    // Data: the base's, "_leaderboardSystem", "_authSystem".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_RedisUserData"; }
    void Initialize() override;

    // A placeholder name ("" without a configuration).
    std::string GenerateNewName();
    // The whole profile, key to current text: the overridable entries first,
    // then the others, each in data order. A key in both maps keeps its
    // overridable entry; the clash is logged once per key.
    engine::Json::Value GetVariablesAsDictionary();

    void AddOnBeforeDataUpdate(framework::Listener<> listener);
    void RemoveOnBeforeDataUpdate(const framework::Listener<>& listener);
    void AddOnDataUpdated(framework::Listener<> listener);
    void RemoveOnDataUpdated(const framework::Listener<>& listener);
    // The listeners as they stand now (a copy).
    framework::Action<> OnBeforeDataUpdate() const;
    framework::Action<> OnDataUpdated() const;

    // The online leaderboard's service (held by reference only: the
    // leaderboards are built on top of the services).
    framework::ZamrockSystem* leaderboardSystem = nullptr;
    AuthSystem* authSystem = nullptr;

private:
    mutable std::mutex listenersLock_;
    framework::Action<> onBeforeDataUpdate_;
    framework::Action<> onDataUpdated_;
    std::set<std::string> reportedClashes_;
    // Kept for the server's copy of the profile; nothing reads it yet.
    std::map<std::string, std::string> dictionaryData_;
};

}  // namespace services
