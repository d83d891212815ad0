/*
 * Reports itself ready within the Initialize call, without waiting for any request, so whatever
 * listens to onSystemInitialized can continue at once. Apart from that it keeps a dirty flag per
 * synchronised variable, which SetVariableDirty raises.
 */
#include "services/cloudsave/CloudStorageSystem.h"

#include "framework/events/BoolEvent.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "framework/systems/CloudTimeSystem.h"
#include "framework/variables/DateTimeVariable.h"
#include "services/cloudsave/AuthSystem.h"
#include "services/connectivity/InternetReachability.h"

namespace services {

void CloudStorageSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    // These strings are the keys used in asset data; a renamed key no longer matches data written
    // with the old one.
    v.Field("_authSystem", authSystem);
    v.Field("_cloudTimeSystem", cloudTimeSystem);
    v.Field("_internetReachability", internetReachability);
    v.Field("_lastSaveVariable", lastSaveVariable);
    v.Field("_pauseEvent", pauseEvent);
}

void CloudStorageSystem::Initialize() {
    Base::Initialize();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void CloudStorageSystem::SetVariableDirty(framework::ISerialized* variable) {
    // Uses find because operator[] would insert an unknown variable and so make it a synchronised
    // one.
    auto it = variablesToSync_.find(variable);
    if (it == variablesToSync_.end()) {
        framework::Log::Error(NOT_CONTAINED_ERROR);
        return;
    }
    it->second = true;
}

void CloudStorageSystem::GetSavedData() {}
void CloudStorageSystem::SaveData() {}
void CloudStorageSystem::SaveAllData() {}
void CloudStorageSystem::GetPlayerData(bool) {}
void CloudStorageSystem::DeletePlayerData() {}
void CloudStorageSystem::GetSelectedPlayerData(SelectedDataCallback) {}
void CloudStorageSystem::ApplySelectedProgress(SelectedProgressLocation) {}

void CloudStorageSystem::HandlePauseEvent(bool) {
    if (!Initialized()) return;
}

}  // namespace services
