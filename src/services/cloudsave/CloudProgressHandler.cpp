/*
 * Turns account events into popups and, after a login that changed the user id, into a choice
 * between local and cloud progress. Enabling subscribes the handlers. A changed id makes the
 * storage system fetch both data sets, OnSelectedPlayerData judges what came back, and the
 * player's choice returns through HandleSelectedProgress to the storage system. The later steps
 * run from callbacks, so they reach this object through a handle and do nothing once it is gone.
 */
#include "services/cloudsave/CloudProgressHandler.h"

#include "framework/events/BoolEvent.h"
#include "framework/events/CloudStorageSelectProgressEvent.h"
#include "framework/events/FirebaseLoginWithProviderEvent.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/Log.h"
#include "services/cloudsave/CloudStorageSystem.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/views/GenericPopupButton.h"

namespace services {

void CloudProgressHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_cloudStorageSystem", cloudStorageSystem);
    v.Field("_localizationSystem", localizationSystem);
    v.Field("_onLoginWithProviderEvent", onLoginWithProviderEvent);
    v.Field("_onAccountLinkedEvent", onAccountLinkedEvent);
    v.Field("_genericPopupEvent", genericPopupEvent);
    v.Field("_genericPopupOnCloseEvent", genericPopupOnCloseEvent);
    v.Field("_triggerNoInternetConnectionEvent", triggerNoInternetConnectionEvent);
    v.Field("_onLoginWithADifferentAcountEvent", onLoginWithADifferentAcountEvent);
    v.Field("_cloudStorageSelectProgressEvent", cloudStorageSelectProgressEvent);
}

void CloudProgressHandler::OnEnable() { Subscribe(true); }
void CloudProgressHandler::OnDisable() { Subscribe(false); }

// The subscribed_ guard keeps a repeated enable from adding the listeners twice. The event
// pointers must stay the same between enable and disable, or the removal would go to a different
// event from the one subscribed.
void CloudProgressHandler::Subscribe(bool on) {
    if (subscribed_ == on) return;
    subscribed_ = on;
    if (onAccountLinkedEvent)
        onAccountLinkedEvent->SetSubscribed(
            on, framework::Listener<const bool&>::Bind(this, &CloudProgressHandler::HandleOnAccountLinkedEvent));
    if (onLoginWithProviderEvent)
        onLoginWithProviderEvent->SetSubscribed(
            on, framework::Listener<const bool&, const std::string&, const std::string&>::Bind(
                    this, &CloudProgressHandler::HandleOnLoginWithProviderEvent));
    if (triggerNoInternetConnectionEvent)
        triggerNoInternetConnectionEvent->SetSubscribed(
            on, framework::Listener<>::Bind(this, &CloudProgressHandler::HandleNoInternetEvent));
    if (onLoginWithADifferentAcountEvent)
        onLoginWithADifferentAcountEvent->SetSubscribed(
            on, framework::Listener<>::Bind(this, &CloudProgressHandler::HandleLoginWithADifferentAccountEvent));
}

// Without a localization system the key itself is shown, so a popup still has text.
std::string CloudProgressHandler::Text(const char* key) const {
    return localizationSystem ? localizationSystem->Localize(key, LocalizationSystem::TextCase::AsIs) : key;
}

void CloudProgressHandler::ShowPopup(const std::string& title, const std::string& message) {
    if (!genericPopupEvent) return;
    // The button captures this pointer rather than the handler, so pressing it does not depend on
    // the handler still existing.
    framework::SimpleEvent* close = genericPopupOnCloseEvent;
    std::vector<ui::GenericPopupButton> buttons;
    buttons.emplace_back(Ok(), [close] {
        if (close) close->Invoke();
    });
    genericPopupEvent->Invoke(title, message, buttons);
}

void CloudProgressHandler::HandleOnAccountLinkedEvent(bool status) {
    if (status) ShowPopup(Success(), AccountLinked());
    else ShowPopup(Error(), AccountLinkError());
}

void CloudProgressHandler::HandleOnLoginWithProviderEvent(bool status, const std::string& oldUserId,
                                                          const std::string& newUserdId) {
    if (!status) {
        ShowPopup(Error(), LoginError());
        return;
    }
    // Going from "a1" to "a1" ends here without a popup; going from "a1" to "b2" fetches both data
    // sets.
    if (oldUserId == newUserdId || !cloudStorageSystem) return;
    engine::Handle<CloudProgressHandler> self(this);
    cloudStorageSystem->GetSelectedPlayerData(
        [self](const std::optional<engine::Json::Value>& local, const std::optional<engine::Json::Value>& cloud) {
            if (auto* h = self.Get()) h->OnSelectedPlayerData(local, cloud);
        });
}

// Four cases: both present offers the choice, cloud alone is logged as an error, local alone
// reports the account as linked, and neither shows the link error. Present means the optional is
// filled: one holding a JSON null still counts and becomes an empty map in AsTexts.
void CloudProgressHandler::OnSelectedPlayerData(const std::optional<engine::Json::Value>& local,
                                                const std::optional<engine::Json::Value>& cloud) {
    if (cloud) {
        if (!local) {
            framework::Log::Error(LOCAL_DATA_NULL_ERROR);
            return;
        }
        if (!cloudStorageSelectProgressEvent) return;
        engine::Handle<CloudProgressHandler> self(this);
        std::function<void(SelectedProgressLocation)> chosen = [self](SelectedProgressLocation location) {
            if (auto* h = self.Get()) h->HandleSelectedProgress(location);
        };
        // The listener gets copies as text plus the callback, and nothing is applied until it
        // calls chosen with a location.
        cloudStorageSelectProgressEvent->Invoke(AsTexts(*local), AsTexts(*cloud), chosen);
        return;
    }
    // Every failed read arrives as (none, none).
    if (!local) ShowPopup(Error(), AccountLinkError());
    else ShowPopup(Success(), AccountLinked());
}

void CloudProgressHandler::HandleSelectedProgress(SelectedProgressLocation location) {
    // The storage system is tested again because the choice can arrive long after the check made
    // at login. None leaves both data sets as they are.
    if (location == SelectedProgressLocation::None || !cloudStorageSystem) return;
    cloudStorageSystem->ApplySelectedProgress(location);
}

void CloudProgressHandler::HandleNoInternetEvent() { ShowPopup(NoInternetTitle(), NoInternetMessage()); }

void CloudProgressHandler::HandleLoginWithADifferentAccountEvent() {}

// Flattens the top level only. {"level":7,"skin":"red"} gives "7" and "red": strings are taken
// without quotes, and other values, nested objects included, become their JSON text. The map sorts
// by key, so the member order of the source is lost. Anything but an object gives an empty map.
std::map<std::string, std::string> CloudProgressHandler::AsTexts(const engine::Json::Value& data) {
    std::map<std::string, std::string> out;
    if (!data.is_object()) return out;
    for (auto it = data.begin(); it != data.end(); ++it)
        out[it.key()] = it->is_string() ? it->get<std::string>() : engine::Json::Dump(*it);
    return out;
}

}  // namespace services
