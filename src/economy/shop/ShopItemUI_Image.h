#pragma once
// A coin-shop row's picture: the item's sprite, white once bought and grey
// while still for sale. The image is the one on this part's own object.

#include "economy/shop/ShopItemUI_Element.h"
#include "engine/gui/Image.h"

namespace economy {

class ShopItemUI_Image : public ShopItemUI_Element {
    VIALMIX_TYPE(ShopItemUI_Image, ShopItemUI_Element)
public:
    static constexpr engine::Color kBought{1.f, 1.f, 1.f, 1.f};
    static constexpr engine::Color kForSale{0.5f, 0.5f, 0.5f, 1.f};

    void UpdateData() override;

private:
    engine::Handle<engine::Image> image_;
};

}  // namespace economy
