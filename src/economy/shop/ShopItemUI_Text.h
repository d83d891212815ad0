#pragma once
// A coin-shop row's price: "Price: {0}" (the "price_label" text of the
// current language) with the item's price while it is for sale, nothing once
// bought. The text is the one on this part's own object; a parametrised
// key-selection text there, when the scene puts one, is driven instead.

#include "economy/shop/ShopItemUI_Element.h"
#include "engine/gui/Text.h"
#include "services/localization/LocalizationSystem.h"

namespace economy {

class ShopItemUI_Text : public ShopItemUI_Element {
    VIALMIX_TYPE(ShopItemUI_Text, ShopItemUI_Element)
public:
    static constexpr const char* kPriceKey = "price_label";
    static constexpr const char* kPriceFormat = "Price: {0}";

    // None: the English format.
    services::LocalizationSystem* localizationSystem = nullptr;

    void UpdateData() override;

private:
    engine::Handle<engine::Text> text_;
};

}  // namespace economy
