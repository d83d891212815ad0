#pragma once
// One star of the rating row: while enabled it follows the chosen number of
// stars and shows the full sprite when its place (`starIndex`, 1 for the
// first) is within that number, the empty one otherwise.

#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Image.h"

namespace framework {
class IntEvent;
}

namespace ui {

class UI_ReviewStar : public engine::Component {
    VIALMIX_TYPE(UI_ReviewStar, engine::Component)
public:
    framework::IntEvent* onStarSelected = nullptr;
    engine::Handle<engine::Image> image;
    std::string emptyStar = "star_empty";
    std::string fullStar = "star";
    int starIndex = 1;

    void OnStarSelected(int stars);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
