#pragma once
// With restarts free (the remote switch off), the restart button never
// offers a purchase: whenever its buy look is asked for, the ask is taken
// back and the button returns to its normal look.

#include "economy/rewards/UI_InGameCurrencyShop.h"
#include "framework/variables/BoolVariable.h"

namespace economy {

class UI_RestartsToggler : public engine::Component {
    VIALMIX_TYPE(UI_RestartsToggler, engine::Component)
public:
    framework::BoolVariable* isRestartsBuyButtonEnabled = nullptr;
    framework::BoolVariable* monetiseRestarts = nullptr;
    engine::Handle<UI_InGameCurrencyShop> inGameCurrencyShop;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
};

}  // namespace economy
