/*
 * Builds the player's profile as a JSON object from the configuration's two variable maps, and
 * keeps two listener lists under one mutex. Without a configuration the generated name is empty
 * and the profile is an empty object, so neither method fails. Only the listener methods take the
 * lock; building the profile touches reportedClashes_ without it and so must stay on one thread.
 */
#include "services/userdata/RedisUserDataSystem.h"

#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "framework/variables/StringVariable.h"
#include "services/cloudsave/AuthSystem.h"

namespace services {

VIALMIX_REGISTER_TYPE(RedisUserDataSystem);
VIALMIX_REGISTER_TYPE(ZamrockGameConfig_RedisUserData);

void RedisUserDataSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_leaderboardSystem", leaderboardSystem);
    v.Field("_authSystem", authSystem);
}

void RedisUserDataSystem::Initialize() {
    Base::Initialize();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

std::string RedisUserDataSystem::GenerateNewName() {
    ZamrockGameConfig_RedisUserData* settings = config();
    return settings ? settings->GenerateNewName() : std::string();
}

engine::Json::Value RedisUserDataSystem::GetVariablesAsDictionary() {
    engine::Json::Value out = engine::Json::Value::object();
    ZamrockGameConfig_RedisUserData* settings = config();
    if (!settings) return out;
    // An entry with a null variable still gets its key, with empty text.
    for (const auto& [key, variable] : settings->overridableVariables)
        out[key] = variable ? variable->Value() : std::string();
    for (const auto& [key, variable] : settings->nonOverridableVariables) {
        // The overridable map was written first, so its text stays: with "flag" as "a" there and
        // "b" here, the result holds "a".
        if (out.contains(key)) {
            // insert reports true only when the key was not in the set yet, so later calls do not
            // log the same clash again.
            if (reportedClashes_.insert(key).second)
                framework::Log::Error("[RedisUserDataSystem] profile key \"" + key +
                                      "\" is in both maps; the overridable entry is used");
            continue;
        }
        out[key] = variable ? variable->Value() : std::string();
    }
    return out;
}

void RedisUserDataSystem::AddOnBeforeDataUpdate(framework::Listener<> listener) {
    std::lock_guard guard(listenersLock_);
    onBeforeDataUpdate_ += std::move(listener);
}

void RedisUserDataSystem::RemoveOnBeforeDataUpdate(const framework::Listener<>& listener) {
    std::lock_guard guard(listenersLock_);
    onBeforeDataUpdate_ -= listener;
}

void RedisUserDataSystem::AddOnDataUpdated(framework::Listener<> listener) {
    std::lock_guard guard(listenersLock_);
    onDataUpdated_ += std::move(listener);
}

void RedisUserDataSystem::RemoveOnDataUpdated(const framework::Listener<>& listener) {
    std::lock_guard guard(listenersLock_);
    onDataUpdated_ -= listener;
}

// The lock covers only the copying. A caller can therefore invoke the copy without holding the
// mutex, and a listener may add or remove listeners without deadlocking on it. A listener removed
// after the copy was made is still in that copy.
framework::Action<> RedisUserDataSystem::OnBeforeDataUpdate() const {
    std::lock_guard guard(listenersLock_);
    return onBeforeDataUpdate_;
}

framework::Action<> RedisUserDataSystem::OnDataUpdated() const {
    std::lock_guard guard(listenersLock_);
    return onDataUpdated_;
}

}  // namespace services
