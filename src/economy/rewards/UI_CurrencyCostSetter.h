#pragma once
// The price label of a power-up's buy look: when it starts it writes the
// price of one unit in decimal (a price below 0 as 0; nothing for a stock
// without a price row), and writes it again whenever that price changes (a
// remote fetch that lands after the screen started must not leave the label
// showing one price while the purchase takes another).

#include "economy/resources/CurrencyManager.h"
#include "economy/rewards/UI_InGameCurrencyShop.h"
#include "engine/gui/Text.h"

namespace economy {

class UI_CurrencyCostSetter : public engine::Component {
    VIALMIX_TYPE(UI_CurrencyCostSetter, engine::Component)
public:
    engine::Handle<engine::Text> coinsAmountText;
    engine::Handle<UI_InGameCurrencyShop> inGameCurrencyShop;
    CurrencyManager* currencyManager = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Write();
    framework::IntVariable* followed_ = nullptr;
};

}  // namespace economy
