/*
 * Builds the bundle's parts from its raw rows on load, then listens for its item's purchase and
 * awards each part that names a resource.
 */
#include "economy/shop/ShopBundle.h"

#include <string>

namespace economy {

VIALMIX_REGISTER_TYPE(ShopBundle);

void ShopBundle::Give(ShopSystem_Item* bought) {
    if (!bought) return;
    for (const auto& part : contents)
        if (Resource* resource = part->baseReward.resourceItem) resource->Award(part->TotalAmount(), bought->Id);
}

void ShopBundle::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_item", item);
    v.Field("contents", rawContents_);
}

void ShopBundle::OnLoaded() {
    contents.clear();
    if (rawContents_.is_array())
        for (std::size_t i = 0; i < rawContents_.size(); ++i) {
            std::string problem;
            if (auto part = ResourceReward::FromData(rawContents_[i], problem)) contents.push_back(std::move(part));
            else ReportLoadError("contents", "[" + std::to_string(i) + "] " + problem);
        }
    // An array whose rows all failed gets neither message, as each row has already been reported
    // above.
    if (contents.empty() && !rawContents_.is_array()) ReportLoadError("contents", "missing or not an array");
    else if (rawContents_.empty()) ReportLoadError("contents", "is empty; a bundle gives at least one power-up");
    if (!item) {
        ReportLoadError("_item", "missing; the bundle belongs to no shop item");
        return;
    }
    // A repeated load rebuilds the contents but must not add a second listener, or one purchase
    // would be awarded twice.
    if (subscribed_) return;
    subscribed_ = item;
    item->onItemBought += framework::Listener<ShopSystem_Item*>::Bind(this, &ShopBundle::Give);
}

}  // namespace economy
