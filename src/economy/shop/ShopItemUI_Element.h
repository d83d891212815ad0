#pragma once
// One part of a coin-shop row (its picture, its price, ...): the row hands it
// the row's item and asks it to show it.

#include "economy/shop/ShopSystem_Item.h"
#include "engine/core/Component.h"

namespace economy {

class ShopItemUI_Element : public engine::Component {
    VIALMIX_TYPE(ShopItemUI_Element, engine::Component)
public:
    ShopSystem_Item* shopItem = nullptr;

    virtual void UpdateData() = 0;

protected:
    ShopItemUI_Element() = default;
    void OnEnable() override {}
};

}  // namespace economy
