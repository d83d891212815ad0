#pragma once
// One reward slot of a reward screen: the resource's icon and "x" with the
// reward's total amount. Writing the reward refreshes the slot; a slot
// without a reward shows nothing.

#include "economy/rewards/ResourceReward.h"
#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

namespace economy {

class UI_ResourceReward : public engine::Component {
    VIALMIX_TYPE(UI_ResourceReward, engine::Component)
public:
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Text> amounText;

    ResourceReward* ResourceItem() const { return resourceItem_; }
    void SetResourceItem(ResourceReward* reward);
    void Refresh();

private:
    ResourceReward* resourceItem_ = nullptr;
};

}  // namespace economy
