/*
 * Runs the fetch as a chain of callbacks: Fetch passes the client's answer to Fetched, which
 * activates the values and goes on to Finish, or turns to Failed. Both endings raise the fetch
 * event before firing onSystemInitialized, so the event's listeners get the result first.
 */
#include "services/remoteconfig/RemoteConfigSystem.h"

#include <exception>

#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "platform/RemoteConfigClient.h"

namespace services {

VIALMIX_REGISTER_TYPE(RemoteConfigSystem);

namespace {
platform::RemoteConfigClient& Client() { return platform::RemoteConfigClient::Instance(); }
}  // namespace

void RemoteConfigSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    initConditions.Fields(v, "initConditions");
    v.Field("_onFetch", onFetch);
}

bool RemoteConfigSystem::Initialized() const { return Base::Initialized() || initConditions.ConditionsViolated(); }

void RemoteConfigSystem::Initialize() {
    Base::Initialize();
    Fetch();
}

void RemoteConfigSystem::Fetch(std::function<void(bool)> success) {
    LogMainThread("fetching " + Name());
    // The client may answer after this object is gone. The handle then gives null and the answer
    // is dropped, where a captured this would dangle.
    engine::Handle<RemoteConfigSystem> self(this);
    try {
        Client().Fetch(
            [self, success](bool ok) {
                if (RemoteConfigSystem* me = self.Get()) me->Fetched(ok, success);
            },
            std::chrono::seconds(0));
    } catch (const std::exception& e) {
        // Reached when the call itself throws; a failure the client reports through the callback
        // takes the ok == false path in Fetched.
        Failed(e.what());
    }
}

void RemoteConfigSystem::Fetched(bool ok, const std::function<void(bool)>& success) {
    if (!ok) {
        Failed(Client().LastError());
        return;
    }
    engine::Handle<RemoteConfigSystem> self(this);
    try {
        Client().ActivateAsync([self, success](bool activated) {
            if (RemoteConfigSystem* me = self.Get()) me->Finish(activated, success);
        });
    } catch (const std::exception& e) {
        framework::Log::Warning("Activating the remote config failed: " + std::string(e.what()));
        // Goes to Finish rather than Failed, so the caller's success callback still runs, with
        // false.
        Finish(false, success);
    }
}

void RemoteConfigSystem::Finish(bool activated, const std::function<void(bool)>& success) {
    LogMainThread("fetched " + Name() + " Activated: " + (activated ? "True" : "False"));
    framework::ActionExtensions::Fire(success, activated);
    // The event is an optional reference from data; without one the service still reports itself
    // initialised.
    if (onFetch) onFetch->Invoke(activated);
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void RemoteConfigSystem::Failed(const std::string& message) {
    framework::Log::Warning(kFetchExceptionWarning + message);
    if (onFetch) onFetch->Invoke(false);
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void RemoteConfigSystem::MarkInitializedAndFireInitEvents() {
    if (onFetch) onFetch->Invoke(true);
    MarkInitialized();
}

}  // namespace services
