#pragma once
// Tells the player how a sign-in went. Listens (while enabled, which a loaded
// asset is) to the sign-in events and answers each with the generic popup
// (title, message, one OK button that raises the popup's close event), or,
// after a sign-in that changed the user id and found progress in the cloud,
// with the progress chooser.
//
// The read of both progress sets reports every failure as (none, none); that
// shows the link error, never "account linked". A local set without a cloud
// set is an account without cloud progress: success. A cloud set without a
// local one is logged and shows nothing.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/io/Json.h"
#include "services/cloudsave/SelectedProgressLocation.h"

namespace framework {
class BoolEvent;
class CloudStorageSelectProgressEvent;
class FirebaseLoginWithProviderEvent;
class PopupEvent;
class SimpleEvent;
}  // namespace framework

namespace services {

class CloudStorageSystem;
class LocalizationSystem;

class CloudProgressHandler : public engine::Asset {
    VIALMIX_TYPE(CloudProgressHandler, engine::Asset)
public:
    static constexpr const char* LOCAL_DATA_NULL_ERROR = "GetSelectedPlayerData - local data is null";

    CloudProgressHandler() = default;
    explicit CloudProgressHandler(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "_cloudStorageSystem", "_localizationSystem",
    // "_onLoginWithProviderEvent", "_onAccountLinkedEvent",
    // "_genericPopupEvent", "_genericPopupOnCloseEvent",
    // "_triggerNoInternetConnectionEvent", "_onLoginWithADifferentAcountEvent",
    // "_cloudStorageSelectProgressEvent".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { OnEnable(); }

    virtual void OnEnable();
    virtual void OnDisable();
    virtual void HandleOnAccountLinkedEvent(bool status);
    virtual void HandleOnLoginWithProviderEvent(bool status, const std::string& oldUserId,
                                                const std::string& newUserdId);
    virtual void HandleSelectedProgress(SelectedProgressLocation selectedProgressLocation);
    virtual void HandleNoInternetEvent();
    virtual void HandleLoginWithADifferentAccountEvent();

    // The popup texts in the current language.
    std::string Success() const { return Text("sys_success"); }
    std::string AccountLinked() const { return Text("sys_account_linked_message"); }
    std::string Error() const { return Text("sys_error"); }
    std::string AccountLinkError() const { return Text("sys_account_link_error"); }
    std::string LoginError() const { return Text("sys_login_error"); }
    std::string NoInternetTitle() const { return Text("sys_no_internet_title"); }
    std::string NoInternetMessage() const { return Text("sys_no_internet_message"); }
    std::string Ok() const { return Text("sys_generic_ok"); }

    // A progress set as the chooser lists it: each member's value as text.
    static std::map<std::string, std::string> AsTexts(const engine::Json::Value& data);

    CloudStorageSystem* cloudStorageSystem = nullptr;
    LocalizationSystem* localizationSystem = nullptr;
    framework::FirebaseLoginWithProviderEvent* onLoginWithProviderEvent = nullptr;
    framework::BoolEvent* onAccountLinkedEvent = nullptr;
    framework::PopupEvent* genericPopupEvent = nullptr;
    framework::SimpleEvent* genericPopupOnCloseEvent = nullptr;
    framework::SimpleEvent* triggerNoInternetConnectionEvent = nullptr;
    framework::SimpleEvent* onLoginWithADifferentAcountEvent = nullptr;
    framework::CloudStorageSelectProgressEvent* cloudStorageSelectProgressEvent = nullptr;

private:
    std::string Text(const char* key) const;
    void ShowPopup(const std::string& title, const std::string& message);
    void OnSelectedPlayerData(const std::optional<engine::Json::Value>& local,
                              const std::optional<engine::Json::Value>& cloud);
    void Subscribe(bool on);
    bool subscribed_ = false;
};

}  // namespace services
