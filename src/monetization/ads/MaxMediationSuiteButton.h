#pragma once
// The developer panel's button that opens the mediation SDK's debugging suite.

#include "ui/views/ButtonElement.h"

namespace monetization {

class MaxMediationSuiteButton : public ui::ButtonElement {
    VIALMIX_TYPE(MaxMediationSuiteButton, ui::ButtonElement)
public:
    void OnButtonClick() override;
};

}  // namespace monetization
