#pragma once
// A balance shown as a plain decimal number on the text of its own object
// (the coin counters of the main menu, the gameplay screen and the shop).

#include "economy/rewards/UI_CurrencyHolder.h"
#include "engine/gui/Text.h"

namespace economy {

class UI_CurrencyDisplay : public UI_CurrencyHolder {
    VIALMIX_TYPE(UI_CurrencyDisplay, UI_CurrencyHolder)
public:
    void OnCurrencyChanged() override;

protected:
    void OnEnable() override;

private:
    engine::Handle<engine::Text> coinsText_;
};

}  // namespace economy
