/*
 * Passes a press on the row to its item's TryBuy and hands the item down to the elements that show
 * it.
 */
#include "economy/shop/ShopItemUI.h"

#include <string>

#include "economy/shop/ShopItemUI_Element.h"
#include "engine/core/SceneObject.h"
#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopItemUI);

void ShopItemUI::Buy() {
    if (!shopItem) return;
    const std::string price = std::to_string(shopItem->Price);
    // Asked first, so an owned item never reaches TryBuy.
    if (shopItem->IsBought()) {
        framework::Log::Message("Failed to purchase item that costs: " + price + ". ALREADY PURCHASED");
        return;
    }
    framework::Log::Message("Trying to buy item that costs: " + price);
    if (shopItem->TryBuy()) {
        framework::Log::Message("Successfully purchased item that costs: " + price);
        UpdateData();
    } else {
        framework::Log::Message("Failed to purchase item that costs: " + price + ". NO MONEY");
    }
}

void ShopItemUI::UpdateData() {
    for (ShopItemUI_Element* element : Owner()->GetComponentsInChildren<ShopItemUI_Element>(true)) {
        element->shopItem = shopItem;
        element->UpdateData();
    }
}

void ShopItemUI::OnEnable() {
    // A row enabled without an item stays as it is; whoever sets shopItem afterwards has to call
    // UpdateData.
    if (shopItem) UpdateData();
}

}  // namespace economy
