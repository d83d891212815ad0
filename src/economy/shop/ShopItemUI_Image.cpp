/*
 * Copies the item's sprite name to the Image beside it and picks the tint from the item's bought
 * state.
 */
#include "economy/shop/ShopItemUI_Image.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopItemUI_Image);

void ShopItemUI_Image::UpdateData() {
    if (!image_) image_ = GetComponent<engine::Image>();
    engine::Image* image = image_.Get();
    if (!image || !shopItem) return;
    image->sprite = shopItem->Image;
    image->color = shopItem->IsBought() ? kBought : kForSale;
}

}  // namespace economy
