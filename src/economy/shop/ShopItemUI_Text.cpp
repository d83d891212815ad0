#include "economy/shop/ShopItemUI_Text.h"

#include "engine/io/CompositeFormat.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopItemUI_Text);

void ShopItemUI_Text::UpdateData() {
    if (!text_) text_ = GetComponent<engine::Text>();
    engine::Text* text = text_.Get();
    if (!text || !shopItem) return;
    if (shopItem->IsBought()) {
        text->text.clear();
        return;
    }
    text->text = localizationSystem
                     ? localizationSystem->LocalizeFormatted(kPriceKey, services::LocalizationSystem::TextCase::AsIs,
                                                             {shopItem->Price})
                     : engine::Format(kPriceFormat, {shopItem->Price});
}

}  // namespace economy
