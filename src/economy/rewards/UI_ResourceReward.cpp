/*
 * Fills one reward slot from a reward it points to but does not copy, so a later change to that
 * reward appears only after another Refresh; without a resource, only the icon is cleared.
 */
#include "economy/rewards/UI_ResourceReward.h"

#include <string>

namespace economy {

VIALMIX_REGISTER_TYPE(UI_ResourceReward);

void UI_ResourceReward::SetResourceItem(ResourceReward* reward) {
    resourceItem_ = reward;
    Refresh();
}

void UI_ResourceReward::Refresh() {
    const Resource* resource = resourceItem_ ? resourceItem_->baseReward.resourceItem : nullptr;
    if (engine::Image* icon = iconImage.Get()) icon->sprite = resource ? resource->Image : std::string();
    if (engine::Text* text = amounText.Get())
        text->text = resourceItem_ ? "x" + std::to_string(resourceItem_->TotalAmount()) : std::string();
}

}  // namespace economy
