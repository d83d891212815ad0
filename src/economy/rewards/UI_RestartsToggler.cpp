/*
 * Listens to the buy-button flag while enabled and, when it turns true with monetiseRestarts off
 * or unset, writes it back to false and asks the shop for its normal look.
 */
#include "economy/rewards/UI_RestartsToggler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_RestartsToggler);

namespace {
constexpr char kTag = 0;
}  // namespace

void UI_RestartsToggler::OnEnable() {
    if (isRestartsBuyButtonEnabled)
        isRestartsBuyButtonEnabled->Subscribe(framework::Listener<>::ForTarget(this, &kTag, [this] { Follow(); }));
}

void UI_RestartsToggler::OnDisable() {
    if (isRestartsBuyButtonEnabled) isRestartsBuyButtonEnabled->Unsubscribe(framework::Listener<>::ForTarget(this, &kTag, [] {}));
}

void UI_RestartsToggler::Follow() {
    if (!isRestartsBuyButtonEnabled || !isRestartsBuyButtonEnabled->Value()) return;
    if (monetiseRestarts && monetiseRestarts->Value()) return;
    // This write can notify Follow again; the value test at its top ends that second call.
    isRestartsBuyButtonEnabled->SetValue(false);
    if (UI_InGameCurrencyShop* shop = inGameCurrencyShop.Get()) shop->SetDefaultUi();
}

}  // namespace economy
