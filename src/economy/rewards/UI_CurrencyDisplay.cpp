/*
 * Finds the text on its own object when enabled, writes the current balance once, then subscribes
 * so that later changes rewrite it.
 */
#include "economy/rewards/UI_CurrencyDisplay.h"

#include <string>

namespace economy {

VIALMIX_REGISTER_TYPE(UI_CurrencyDisplay);

void UI_CurrencyDisplay::OnEnable() {
    coinsText_ = Owner()->GetComponent<engine::Text>();
    OnCurrencyChanged();
    SubscribeToResource();
}

void UI_CurrencyDisplay::OnCurrencyChanged() {
    engine::Text* text = coinsText_.Get();
    if (text && resourceOwned) text->text = std::to_string(resourceOwned->Value());
}

}  // namespace economy
