#pragma once
// A shop item record no flow of the game uses (the coin shop's items are
// ShopSystem_Item): its id, price in `_resource` and picture, and whether the
// shop's bought ids hold it. TryBuy spends the price and, when that works,
// raises onItemBought with the item.
//
// Data: "_shopSystem", "_resource", "Id", "Price", "Image" (a sprite name).

#include <string>

#include "economy/resources/Resource.h"
#include "engine/core/Asset.h"
#include "framework/events/Action.h"

namespace economy {

class ShopSystem;

class ZR_ShopItem : public engine::Asset {
    VIALMIX_TYPE(ZR_ShopItem, engine::Asset)
public:
    ShopSystem* shopSystem = nullptr;
    Resource* resource = nullptr;
    framework::Action<ZR_ShopItem*> onItemBought;
    std::string Id;
    int Price = 0;
    std::string Image;

    bool IsBought() const;
    bool TryBuy();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace economy
