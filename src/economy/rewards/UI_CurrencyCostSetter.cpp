#include "economy/rewards/UI_CurrencyCostSetter.h"

#include <string>

namespace economy {

VIALMIX_REGISTER_TYPE(UI_CurrencyCostSetter);

namespace {
constexpr char kPriceTag = 0;
}  // namespace

void UI_CurrencyCostSetter::Start() {
    Write();
    const UI_InGameCurrencyShop* shop = inGameCurrencyShop.Get();
    if (!shop || !currencyManager) return;
    for (const auto& row : currencyManager->currencies)
        if (row.currency == shop->ResourceOwned() && row.currencyCost) {
            followed_ = row.currencyCost;
            followed_->Subscribe(framework::Listener<>::ForTarget(this, &kPriceTag, [this] { Write(); }));
            break;
        }
}

void UI_CurrencyCostSetter::OnDestroy() {
    if (followed_) followed_->Unsubscribe(framework::Listener<>::ForTarget(this, &kPriceTag, [] {}));
}

void UI_CurrencyCostSetter::Write() {
    engine::Text* text = coinsAmountText.Get();
    UI_InGameCurrencyShop* shop = inGameCurrencyShop.Get();
    if (!text || !shop) return;
    // The shop asks the currency manager the same question, with the same
    // reading of a negative price and the same log for a missing row.
    if (const std::optional<int> price = shop->Price()) text->text = std::to_string(*price);
}

}  // namespace economy
