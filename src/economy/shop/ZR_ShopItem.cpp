/*
 * Holds a shop item's data, reads its bought state from the shop's id list and announces a
 * purchase once the price is spent.
 */
#include "economy/shop/ZR_ShopItem.h"

#include "economy/shop/ShopSystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ZR_ShopItem);

// An item with no shop counts as not bought.
bool ZR_ShopItem::IsBought() const { return shopSystem && shopSystem->IsBought(Id); }

bool ZR_ShopItem::TryBuy() {
    if (!resource || !resource->TrySpend(Price)) return false;
    onItemBought(this);
    return true;
}

void ZR_ShopItem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_shopSystem", shopSystem);
    v.Field("_resource", resource);
    v.Field("Id", Id);
    v.Field("Price", Price);
    v.Field("Image", Image);
}

}  // namespace economy
