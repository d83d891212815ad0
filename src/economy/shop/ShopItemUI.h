#pragma once
// One row of the coin shop: its item and the parts that show it. Its button
// calls Buy(), which logs every step as a message:
//   "Trying to buy item that costs: <price>", then
//   "Successfully purchased item that costs: <price>" (and the row is
//   refreshed) or "Failed to purchase item that costs: <price>. NO MONEY";
//   a bought item only logs "Failed to purchase item that costs: <price>.
//   ALREADY PURCHASED".
// UpdateData() hands every ShopItemUI_Element at or below the row the item
// and refreshes it; the row also refreshes whenever it is enabled.

#include "economy/shop/ShopSystem.h"
#include "economy/shop/ShopSystem_Item.h"
#include "engine/core/Component.h"

namespace economy {

class ShopItemUI : public engine::Component {
    VIALMIX_TYPE(ShopItemUI, engine::Component)
public:
    ShopSystem* shopSystem = nullptr;
    ShopSystem_Item* shopItem = nullptr;

    void Buy();
    void UpdateData();

protected:
    void OnEnable() override;
};

}  // namespace economy
