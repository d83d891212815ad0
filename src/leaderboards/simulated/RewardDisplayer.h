#pragma once
// One line of the leaderboard prize screen: a resource's icon and "+amount".
// The prize screen makes one per granted resource.

#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "ui/views/TextElement.h"

namespace leaderboards {

class RewardDisplayer : public engine::Component {
    VIALMIX_TYPE(RewardDisplayer, engine::Component)
public:
    engine::Image* ResourceIcon() const { return resourceIcon_.Get(); }
    ui::TextElement* AmountText() const { return amountText_.Get(); }

    // Scene builders set the parts.
    void SetParts(engine::Image* icon, ui::TextElement* amount) {
        resourceIcon_ = icon;
        amountText_ = amount;
    }

private:
    engine::Handle<engine::Image> resourceIcon_;
    engine::Handle<ui::TextElement> amountText_;
};

}  // namespace leaderboards
