/*
 * Puts a shop row's price on the Text of its own object. UpdateData takes one of three routes: a
 * localised text component on the object, the localisation system, or the built-in English format.
 * It reads the item's state afresh on each call and subscribes to nothing, so a purchase shows
 * only after another call.
 */
#include "economy/shop/ShopItemUI_Text.h"

#include <string>

#include "engine/io/CompositeFormat.h"
#include "services/localization/LocalizedTextWithKeySelection_Parametrized.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopItemUI_Text);

void ShopItemUI_Text::UpdateData() {
    if (!text_) text_ = GetComponent<engine::Text>();
    engine::Text* text = text_.Get();
    if (!text || !shopItem) return;
    // A localised text on the same object keeps the price in the current
    // language when the language changes.
    if (auto* localized = GetComponent<services::LocalizedTextWithKeySelection_Parametrized>()) {
        // Key and parameter are both set before ApplyLocalization, so the call works from the
        // item's current state.
        localized->SetLocalizationKey(shopItem->IsBought() ? std::string() : std::string(kPriceKey));
        localized->parameter = std::to_string(shopItem->Price);
        localized->ApplyLocalization();
        return;
    }
    if (shopItem->IsBought()) {
        text->text.clear();
        return;
    }
    text->text = localizationSystem
                     ? localizationSystem->LocalizeFormatted(kPriceKey, services::LocalizationSystem::TextCase::AsIs,
                                                             {shopItem->Price})
                     : engine::Format(kPriceFormat, {shopItem->Price});
}

}  // namespace economy
