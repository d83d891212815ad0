#pragma once
// Decides whether the player must see the consent popup. Players outside the
// consent region (or every player, with consent switched off) are marked
// verified at once; the others see the popup, and only its Accept marks them.
//
// TriggerGDPR returns at once; the flow runs on the main routine scheduler:
// 1. already verified: nothing;
// 2. consent on and no country code known yet: wait for the lookup (it gives
//    up after 10 s; a failure leaves no code);
// 3. consent off, or the code is not in the region: verified, no popup;
// 4. show-first: raise the show event; Accept verifies;
// 5. otherwise the tracking prompt first, the show event 0.5 s later.
// An exception inside the flow is logged and the popup is shown all the same,
// so a level-1 start never leaves the board gated behind nothing.

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"

namespace framework {
class BoolVariable;
class SimpleEvent;
}  // namespace framework
namespace services {
class CountryLocalization;
}

namespace monetization {

class IDFAController;

class GDPRController : public engine::Asset {
    VIALMIX_TYPE(GDPRController, engine::Asset)
public:
    static constexpr double kLateShowSeconds = 0.5;

    // Data: "_countryLocalization", "_idfaController", "_enableGDPR",
    // "_showGDPRFirst", "_gdprShowEvent", "_onGdprAccept", "_gdprVerified".
    void Fields(engine::FieldVisitor& v) override;
    // Follows the accept event for the life of the process.
    void OnLoaded() override { Enable(); }
    // For controllers made in code (tests): subscribe to the accept event.
    void Enable();

    // "unset" until verified; then "granted" for a player whose stored country
    // is in the consent region, "not_required" for everybody else.
    std::string ConsentState() const;

    void TriggerGDPR();
    void ShowIDFAPopup();
    void OnGDPRAccept();

    services::CountryLocalization* countryLocalization = nullptr;
    IDFAController* idfaController = nullptr;
    framework::BoolVariable* enableGDPR = nullptr;
    framework::BoolVariable* showGDPRFirst = nullptr;
    framework::SimpleEvent* gdprShowEvent = nullptr;
    framework::SimpleEvent* onGdprAccept = nullptr;
    framework::BoolVariable* gdprVerified = nullptr;

private:
    engine::Routine Flow();
    void Show();
    // Hands the consent state to the analytics and attribution clients.
    void PublishConsentState() const;

    bool enabled_ = false;
};

}  // namespace monetization
