#pragma once
// The sign-in service. Sign-in itself is not built: the service starts,
// reports itself initialised at once and holds what a sign-in flow would
// use. Whatever signs in later raises onLoginWithProviderEvent (status, old
// user id, new user id), onAccountLinkedEvent (status),
// triggerNoInternetConnectionEvent and onLoginWithADifferentAccountEvent, and
// keeps userIdVariable, userLoggedWithProvider and isFirebaseAuthenticated
// current.
//
// The two stored flags only remember what the last sign-in reported; they
// are player-editable preferences and never count as proof that the player
// is signed in. No session token is kept by this service, stored or logged.

#include "framework/events/BoolEvent.h"
#include "framework/events/FirebaseLoginWithProviderEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BoolVariable.h"
#include "services/cloudsave/UserIdVariable.h"

namespace services {

class AppleAuthentication;
class EditorDummyAuthentication;
class GoogleAuthentication;
class InternetReachability;

class AuthSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(AuthSystem, framework::ZamrockSystem)
public:
    AuthSystem() = default;
    explicit AuthSystem(std::string name) : framework::ZamrockSystem(std::move(name)) {}

    // Data: the base's, "_internetReachability", "_onPause",
    // "_userLoggedWithProvider", "_isFirebaseAuthenticated", "_userIdVariable",
    // "_editorAuthentication", "_appleAuthentication", "_googleAuthentication",
    // "_onAccountLinkedEvent", "_onLoginWithProviderEvent",
    // "_triggerNoInternetConnectionEvent", "_onLoginWithADifferentAccountEvent".
    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;

    InternetReachability* internetReachability = nullptr;
    framework::BoolEvent* onPause = nullptr;
    framework::BoolVariable* userLoggedWithProvider = nullptr;
    framework::BoolVariable* isFirebaseAuthenticated = nullptr;
    UserIdVariable* userIdVariable = nullptr;
    // Developers' own data only; none in the shipped data.
    EditorDummyAuthentication* editorAuthentication = nullptr;
    AppleAuthentication* appleAuthentication = nullptr;
    GoogleAuthentication* googleAuthentication = nullptr;
    framework::BoolEvent* onAccountLinkedEvent = nullptr;
    framework::FirebaseLoginWithProviderEvent* onLoginWithProviderEvent = nullptr;
    framework::SimpleEvent* triggerNoInternetConnectionEvent = nullptr;
    framework::SimpleEvent* onLoginWithADifferentAccountEvent = nullptr;
};

}  // namespace services
