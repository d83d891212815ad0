/*
 * Runs the consent flow and keeps the analytics, attribution, ad mediation and header bidding
 * clients in step with the verified flag. Enable subscribes to the accept event and to that flag;
 * TriggerGDPR starts Flow, which either marks the player verified without a popup or raises the
 * show event. Both routes end in OnGDPRAccept, whose write to the flag leads to
 * PublishConsentState.
 */
#include "monetization/engagement/GDPRController.h"

#include <exception>

#include "engine/core/RoutineScheduler.h"
#include "framework/events/SimpleEvent.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/runtime/Log.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/StringVariable.h"
#include "monetization/engagement/IDFAController.h"
#include "platform/AdMediation.h"
#include "platform/AnalyticsClient.h"
#include "platform/AttributionClient.h"
#include "platform/HeaderBidding.h"
#include "services/connectivity/CountryLocalization.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(GDPRController);

void GDPRController::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_countryLocalization", countryLocalization);
    v.Field("_idfaController", idfaController);
    v.Field("_enableGDPR", enableGDPR);
    v.Field("_showGDPRFirst", showGDPRFirst);
    v.Field("_gdprShowEvent", gdprShowEvent);
    v.Field("_onGdprAccept", onGdprAccept);
    v.Field("_gdprVerified", gdprVerified);
}

void GDPRController::Enable() {
    // OnLoaded and other code may both call this; a second subscription would handle each accept
    // twice.
    if (enabled_) return;
    enabled_ = true;
    if (onGdprAccept) onGdprAccept->Subscribe(framework::Listener<>::Bind(this, &GDPRController::OnGDPRAccept));
    // The stored flag arrives after load, and the flow sets it later still.
    if (gdprVerified)
        gdprVerified->Subscribe(framework::Listener<>::Bind(this, &GDPRController::PublishConsentState));
    // Published once now as well, so the clients have a state before the flag first changes.
    PublishConsentState();
}

std::string GDPRController::ConsentState() const {
    // A missing flag counts as not verified, so the clients are not told of a consent that was
    // never recorded.
    if (!gdprVerified || !gdprVerified->Value()) return "unset";
    const std::string stored = countryLocalization && countryLocalization->countryCodeVariable
                                   ? countryLocalization->countryCodeVariable->Value()
                                   : std::string();
    return framework::StringExtensions::IsGDPRCountryCode(stored) ? "granted" : "not_required";
}

void GDPRController::PublishConsentState() const {
    const std::string state = ConsentState();
    platform::AnalyticsClient::Instance().SetConsentState(state);
    platform::AttributionClient::Instance().SetConsentState(state);
    platform::AdMediation::Instance().SetConsentState(state);
    platform::HeaderBidding::Instance().SetConsentState(state);
}

void GDPRController::TriggerGDPR() { engine::RoutineScheduler::Main().Start(Flow()); }

void GDPRController::ShowIDFAPopup() {
    if (idfaController) idfaController->CallNativeIDFAPopup();
}

void GDPRController::OnGDPRAccept() {
    if (gdprVerified) gdprVerified->SetValue(true);
    // With show-first the tracking prompt was held back until the accept; in the other order Flow
    // asks for it itself, ahead of the popup.
    if (showGDPRFirst && showGDPRFirst->Value()) ShowIDFAPopup();
}

void GDPRController::Show() {
    if (gdprShowEvent) gdprShowEvent->Invoke();
}

// A member coroutine that uses its fields again after each wait, so the controller must outlive
// the flow.
engine::Routine GDPRController::Flow() {
    bool failed = false;
    try {
        if (gdprVerified && gdprVerified->Value()) co_return;
        const bool consentOn = enableGDPR && enableGDPR->Value();
        if (consentOn && countryLocalization && countryLocalization->CountryCode().empty()) {
            // The local shared pointer keeps the query alive in the coroutine while it waits on
            // `done`.
            std::shared_ptr<services::CountryLocalization::Query> query = countryLocalization->CalculateMyCountryAsync();
            co_await query->done;
        }
        // A missing enableGDPR or countryLocalization also lands here: the player is verified
        // without a popup.
        if (!consentOn || !countryLocalization || !countryLocalization->IsGDPR()) {
            OnGDPRAccept();
            ShowIDFAPopup();
            co_return;
        }
        if (!showGDPRFirst || showGDPRFirst->Value()) {
            Show();
            co_return;
        }
        ShowIDFAPopup();
        co_await engine::WaitSeconds(kLateShowSeconds);
        Show();
    } catch (const std::exception& e) {
        framework::Log::Exception(e);
        failed = true;
    }
    // The late-show path also runs down to here, with `failed` still false, so its popup is not
    // raised twice.
    if (failed) Show();
}

}  // namespace monetization
