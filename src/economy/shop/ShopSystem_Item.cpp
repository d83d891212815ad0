/*
 * Answers whether an item is bought by asking its shop, and sells it by spending the price first
 * and announcing the purchase after.
 */
#include "economy/shop/ShopSystem_Item.h"

#include "economy/shop/ShopSystem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopSystem_Item);

bool ShopSystem_Item::IsBought() const { return shopSystem && shopSystem->IsBought(Id); }

bool ShopSystem_Item::TryBuy() {
    // The checks run left to right, so TrySpend is reached only when the others pass.
    if (IsBought() || !resource || !resource->TrySpend(Price)) return false;
    onItemBought(this);
    return true;
}

void ShopSystem_Item::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_shopSystem", shopSystem);
    v.Field("_resource", resource);
    v.Field("Id", Id);
    v.Field("Price", Price);
    v.Field("Image", Image);
}

}  // namespace economy
