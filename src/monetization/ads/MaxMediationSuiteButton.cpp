/*
 * Runs the base button's click handling, then asks the shared mediation instance to show its
 * debugger.
 */
#include "monetization/ads/MaxMediationSuiteButton.h"

#include "platform/AdMediation.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(MaxMediationSuiteButton);

void MaxMediationSuiteButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    platform::AdMediation::Instance().ShowMediationDebugger();
}

}  // namespace monetization
