/*
 * Ties the sign-in settings to their data keys and announces the service as ready. Initialize runs
 * the base's start first and fires onSystemInitialized within the same call, waiting for no
 * provider or network answer.
 */
#include "services/cloudsave/AuthSystem.h"

#include "framework/runtime/ActionExtensions.h"
#include "services/cloudsave/AppleAuthentication.h"
#include "services/cloudsave/EditorDummyAuthentication.h"
#include "services/cloudsave/GoogleAuthentication.h"
#include "services/connectivity/InternetReachability.h"

namespace services {

// The strings are the keys the data uses, so a member can be renamed freely but its key cannot.
// The base's fields come first.
void AuthSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_internetReachability", internetReachability);
    v.Field("_onPause", onPause);
    v.Field("_userLoggedWithProvider", userLoggedWithProvider);
    v.Field("_isFirebaseAuthenticated", isFirebaseAuthenticated);
    v.Field("_userIdVariable", userIdVariable);
    v.Field("_editorAuthentication", editorAuthentication);
    v.Field("_appleAuthentication", appleAuthentication);
    v.Field("_googleAuthentication", googleAuthentication);
    v.Field("_onAccountLinkedEvent", onAccountLinkedEvent);
    v.Field("_onLoginWithProviderEvent", onLoginWithProviderEvent);
    v.Field("_triggerNoInternetConnectionEvent", triggerNoInternetConnectionEvent);
    v.Field("_onLoginWithADifferentAccountEvent", onLoginWithADifferentAccountEvent);
}

void AuthSystem::Initialize() {
    ZamrockSystem::Initialize();
    // Comes after the base's Initialize, so listeners run when that part is done.
    framework::ActionExtensions::Fire(onSystemInitialized);
}

}  // namespace services
