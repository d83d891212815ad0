/*
 * Registers the abstract base of the shop row parts, which has no behaviour of its own here.
 */
#include "economy/shop/ShopItemUI_Element.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopItemUI_Element);

}  // namespace economy
