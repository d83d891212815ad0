#pragma once
// The remote-configuration service: once per start of the game it fetches
// the remote values (cache expiration zero), activates them and raises the
// fetch event, on which every configurable variable re-reads its key.
//
// Contract (main thread; the client's completions arrive on it):
// - Initialized() is also true while `initConditions` are not met: the
//   initializer then never starts the service, and no fetch and no fetch
//   event happen in that run.
// - Initialize(): the frame's start step, then Fetch without a callback.
// - Fetch(success): logs "fetching <name>" on the main thread, fetches, then
//   activates; logs "fetched <name> Activated: <True|False>", then calls
//   success(result), raises `_onFetch`(result) and reports initialised, in
//   that order.
// - A fetch that throws or fails: the warning "Exception fetching remote
//   config: <message>", `_onFetch`(false), initialised; success not called.
// - An activation that throws counts as an activation that reported false
//   (with a warning naming the error), so start-up never waits on the
//   failsafe for it.
// - A completion that arrives after the failsafe marked the service still
//   raises `_onFetch` once.

#include <functional>
#include <string>

#include "framework/events/BoolEvent.h"
#include "framework/systems/Conditions.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "services/remoteconfig/ZamrockGameConfig_RemoteConfig.h"

namespace services {

class RemoteConfigSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_RemoteConfig> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_RemoteConfig>;
    VIALMIX_TYPE(RemoteConfigSystem, Base)
public:
    static constexpr const char* kFetchExceptionWarning = "Exception fetching remote config: ";

    // Data: the base's fields, "initConditions" and "_onFetch".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_RemoteConfig"; }
    bool Initialized() const override;
    void Initialize() override;

    void Fetch(std::function<void(bool)> success = {});
    // Raises the fetch event with true and reports initialised, without fetching.
    void MarkInitializedAndFireInitEvents();

    framework::Conditions initConditions;
    framework::BoolEvent* onFetch = nullptr;

private:
    void Fetched(bool ok, const std::function<void(bool)>& success);
    void Finish(bool activated, const std::function<void(bool)>& success);
    void Failed(const std::string& message);
};

}  // namespace services
