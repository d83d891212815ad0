#pragma once
// One item of the coin shop: its id, its price in `_resource` and its
// picture. Buying spends the price through TrySpend (the resource reports
// the "resource_sink" itself) and raises onItemBought with the item; what
// the item gives is whoever listens there.
//
// Data: "_shopSystem", "_resource", "Id", "Price", "Image" (a sprite name).

#include <string>

#include "economy/resources/Resource.h"
#include "engine/core/Asset.h"
#include "framework/events/Action.h"

namespace economy {

class ShopSystem;

class ShopSystem_Item : public engine::Asset {
    VIALMIX_TYPE(ShopSystem_Item, engine::Asset)
public:
    ShopSystem_Item() = default;

    ShopSystem* shopSystem = nullptr;
    Resource* resource = nullptr;
    framework::Action<ShopSystem_Item*> onItemBought;
    std::string Id;
    int Price = 0;
    std::string Image;

    // The shop's bought ids hold this item's id.
    bool IsBought() const;
    // Spends the price and raises onItemBought; false (nothing spent, nothing
    // raised) when the balance does not cover it or the item is already
    // bought: a one-time item is never paid twice.
    bool TryBuy();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace economy
