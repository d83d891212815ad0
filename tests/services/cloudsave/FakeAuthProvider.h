#pragma once
// A sign-in provider for tests only: it reports outcomes through the sign-in
// service's events, as a real provider would, and keeps the user id current
// after a successful sign-in.

#include <string>

#include "framework/events/BoolEvent.h"
#include "framework/events/FirebaseLoginWithProviderEvent.h"
#include "framework/events/SimpleEvent.h"
#include "services/cloudsave/AbastractAuthProvider.h"
#include "services/cloudsave/AuthSystem.h"

namespace services::testing {

class FakeAuthProvider : public AbastractAuthProvider {
public:
    explicit FakeAuthProvider(AuthSystem& auth) : AbastractAuthProvider("FakeAuthProvider"), auth_(auth) {}

    // A sign-in that ended; on success the player is now `newUserId`.
    void ReportLogin(bool status, const std::string& oldUserId, const std::string& newUserId) {
        if (status && auth_.userIdVariable) auth_.userIdVariable->SetValue(newUserId);
        if (status && auth_.userLoggedWithProvider) auth_.userLoggedWithProvider->SetValue(true);
        if (auth_.onLoginWithProviderEvent) auth_.onLoginWithProviderEvent->Invoke(status, oldUserId, newUserId);
    }
    void ReportAccountLinked(bool status) {
        if (auth_.onAccountLinkedEvent) auth_.onAccountLinkedEvent->Invoke(status);
    }
    void ReportNoInternet() {
        if (auth_.triggerNoInternetConnectionEvent) auth_.triggerNoInternetConnectionEvent->Invoke();
    }
    void ReportDifferentAccount() {
        if (auth_.onLoginWithADifferentAccountEvent) auth_.onLoginWithADifferentAccountEvent->Invoke();
    }

private:
    AuthSystem& auth_;
};

}  // namespace services::testing
